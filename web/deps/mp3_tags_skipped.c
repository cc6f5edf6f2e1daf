/* SDL_mixer's mp3 file helpers for the browser build, in place of its mp3utils.c: the same
 * bookkeeping reader, and tags stepped over without being read. The game plays its own
 * sounds and never asks for their titles, and reading tags would bring in the C library's
 * character set tables (their text is converted from Latin-1 and UCS-2) for nothing.
 * An ID3v2 tag at the start and an ID3v1 tag at the end are left out of the stream the
 * decoder sees; anything else that is not audio is the decoder's to skip, as it skips any
 * bytes before a frame. */
#include "SDL_rwops.h"
#include "SDL_stdinc.h"
#include "SDL_error.h"

#include "mp3utils.h"

int MP3_RWinit(struct mp3file_t *fil, SDL_RWops *src)
{
    fil->src = src;
    fil->start = SDL_RWtell(src);
    fil->length = SDL_RWseek(src, 0, RW_SEEK_END) - fil->start;
    fil->pos = 0;
    if (fil->start < 0 || fil->length < 0) {
        return SDL_Error(SDL_EFSEEK);
    }
    SDL_RWseek(src, fil->start, RW_SEEK_SET);
    return 0;
}

size_t MP3_RWread(struct mp3file_t *fil, void *ptr, size_t size, size_t maxnum)
{
    size_t remaining = (size_t)(fil->length - fil->pos);
    size_t got;
    maxnum *= size;
    if (maxnum > remaining) {
        maxnum = remaining;
    }
    got = SDL_RWread(fil->src, ptr, 1, maxnum);
    fil->pos += (Sint64)got;
    return got;
}

Sint64 MP3_RWseek(struct mp3file_t *fil, Sint64 offset, int whence)
{
    Sint64 at;
    if (whence == RW_SEEK_CUR) {
        offset += fil->pos;
    } else if (whence == RW_SEEK_END) {
        offset += fil->length;
    }
    if (offset < 0) {
        return -1;
    }
    if (offset > fil->length) {
        offset = fil->length;
    }
    at = SDL_RWseek(fil->src, fil->start + offset, RW_SEEK_SET);
    if (at < 0) {
        return at;
    }
    fil->pos = offset;
    return offset;
}

Sint64 MP3_RWtell(struct mp3file_t *fil)
{
    return fil->pos;
}

/* The whole length of an ID3v2 tag at the start of the 10 bytes in head (its header, body
 * and footer), or 0 when there is none. */
static Sint64 id3v2_length(const Uint8 *head)
{
    Sint64 length;
    if (SDL_memcmp(head, "ID3", 3) != 0 || head[3] == 0xff || head[4] == 0xff) {
        return 0;
    }
    if ((head[6] | head[7] | head[8] | head[9]) & 0x80) {
        return 0;
    }
    length = 10 + ((Sint64)head[6] << 21 | (Sint64)head[7] << 14 | (Sint64)head[8] << 7 | head[9]);
    if (head[5] & 0x10) {
        length += 10;
    }
    return length;
}

int mp3_read_tags(Mix_MusicMetaTags *out_tags, struct mp3file_t *fil, SDL_bool keep_id3v2)
{
    Uint8 buf[10];
    Sint64 skip;
    int rc = -1;
    (void)out_tags;

    MP3_RWseek(fil, 0, RW_SEEK_SET);
    if (MP3_RWread(fil, buf, 1, sizeof buf) == sizeof buf && (skip = id3v2_length(buf)) > 0) {
        if (skip >= fil->length) {
            goto done;
        }
        if (!keep_id3v2) {
            fil->start += skip;
            fil->length -= skip;
        }
    }
    if (fil->length >= 128) {
        MP3_RWseek(fil, -128, RW_SEEK_END);
        if (MP3_RWread(fil, buf, 1, 3) != 3) {
            goto done;
        }
        if (SDL_memcmp(buf, "TAG", 3) == 0) {
            fil->length -= 128;
        }
    }
    rc = fil->length > 0 ? 0 : -1;
done:
    MP3_RWseek(fil, 0, RW_SEEK_SET);
    return rc;
}

int read_id3v2_from_mem(Mix_MusicMetaTags *out_tags, Uint8 *data, size_t length)
{
    (void)out_tags;
    (void)data;
    (void)length;
    return -1;
}
