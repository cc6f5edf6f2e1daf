# Fetching Debian's source packages, for the scripts that build libraries from them
# (web-deps.sh, fuzz-deps.sh). Sourced; the caller sets source_tag, its name in messages, and
# cache, the folder its builds are kept in.

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The newest version of source package $1 that apt lists, or nothing.
newest_source() {
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1
}

# apt-get source needs deb-src entries; a plain Debian 12 lists only binary ones. The source
# entries added mirror the Debian release's own binary entries (its suites, not third-party
# ones). $1 is a source package that is listed once they are there.
ensure_source_entries() {
  [ -n "$(newest_source "$1")" ] && return 0
  . /etc/os-release
  local list=/etc/apt/sources.list.d/makeover-debian-source.sources entries
  entries="$(
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      awk -v c="$VERSION_CODENAME" '$1 == "deb" {
        i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) ~ "^" c "([-/]|$)") { sub(/^deb/, "deb-src"); print } }' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v c="$VERSION_CODENAME" 'BEGIN { RS = ""; ORS = "\n\n" }
        /(^|\n)Types:[^\n]*deb($|[ \n])/ && match($0, /(^|\n)Suites:[^\n]*/) {
          s = substr($0, RSTART, RLENGTH)
          if (s ~ "[: ]" c "([-/ ]|$)") { gsub(/(^|\n)#[^\n]*/, ""); sub(/Types:[^\n]*/, "Types: deb-src"); print } }' "$f"
    done
  )"
  if [ -z "$entries" ]; then
    echo "$source_tag: no Debian $VERSION_CODENAME entries in the apt sources to add source entries for" >&2
    exit 1
  fi
  echo "$source_tag: adding source entries for apt ($list)" >&2
  printf '%s\n' "$entries" | $sudo tee "$list" >/dev/null
  $sudo apt-get -o DPkg::Lock::Timeout=900 update >/dev/null
}

# Unpacks source package $1 into the current folder at the newest version that can be
# fetched (an index may list a version, a security update say, whose files its mirror does
# not hold); apt's output goes to the log file $2.
fetch_source() {
  local v
  for v in $(apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V -r -u); do
    apt-get source -qq "$1=$v" >>"$2" 2>&1 && return 0
    unsigned_upstream "$1" "$v" && return 0
    upstream_only "$1" "$v" && return 0
  done
  cat "$2" >&2
  echo "$source_tag: cannot fetch the source of $1" >&2
  return 1
}

# The files the .dsc of source $1 at version $2 lists with their SHA-256, as "SUM NAME" lines.
dsc_files() {
  awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $1, $3 }' "${1}_${2#*:}.dsc"
}

# A mirror may lack the upstream tarball's signature (.asc), which fails apt-get source
# though every other file came. The package is then unpacked with its Debian changes once
# each of those files matches the package's .dsc (which apt checked against the signed
# index); only the upstream signature goes unchecked.
unsigned_upstream() {
  local dsc="${1}_${2#*:}.dsc" sum name
  [ -f "$dsc" ] || return 1
  while read -r sum name; do
    case "$name" in *.asc) continue ;; esac
    [ -f "$name" ] && [ "$(sha256sum "$name" | cut -d' ' -f1)" = "$sum" ] || return 1
  done < <(dsc_files "$1" "$2")
  echo "$source_tag: $1 without its upstream signature (the mirror does not hold it)" >&2
  dpkg-source --no-check -x "$dsc" >/dev/null
}

# A mirror may hold a source's upstream tarball but not its Debian changes (a format 1.0
# diff): the tarball alone is then unpacked, once its checksum matches the package's .dsc.
upstream_only() {
  local dsc="${1}_${2#*:}.dsc" tarball sum
  [ -f "$dsc" ] || return 1
  read -r sum tarball < <(dsc_files "$1" "$2" | awk '$2 ~ /\.orig\.tar\.[^.]*$/' | head -n 1)
  [ -n "$tarball" ] && [ -f "$tarball" ] && [ "$(sha256sum "$tarball" | cut -d' ' -f1)" = "$sum" ] || return 1
  echo "$source_tag: $1 from its upstream tarball alone (its Debian changes could not be fetched)" >&2
  tar xf "$tarball"
}

# Sets versions to SOURCE=VERSION for each source package named, the newest apt lists.
list_versions() {
  local s v
  versions=()
  for s in "$@"; do
    v="$(newest_source "$s")"
    [ -n "$v" ] || { echo "$source_tag: no source package $s" >&2; exit 1; }
    versions+=("$s=$v")
  done
}

# Makes the folder work in the cache (gone when the script ends), with the build's log in it,
# and unpacks the source packages named there.
unpack_sources() {
  mkdir -p "$cache"
  work="$(mktemp -d "$cache/work.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  log="$work/build.log"
  (cd "$work" && for s in "$@"; do fetch_source "$s" "$log" || exit 1; done)
}

# Runs a build step quietly; when it fails, its log is shown and the script stops.
logged() { "$@" >>"$log" 2>&1 || { cat "$log" >&2; echo "$source_tag: failed: $*" >&2; exit 1; }; }

# The folder an unpacked source went to, by a pattern of its name.
folder() { find "$work" -maxdepth 1 -type d -name "$1" | head -n 1; }
