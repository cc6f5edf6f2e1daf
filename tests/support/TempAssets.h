// A throw-away asset folder for engine tests: solid-colour images and text files
// written on demand, removed with the folder at the end of the test.
#pragma once

#include <string>

#include "platform/Geometry.h"

class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::string& dir() const { return dir_; }
    // Writes a width x height PNG filled with one colour.
    void image(const std::string& name, int width, int height, engine::Color4B colour) const;
    // Writes a width x height PNG, transparent but for one filled rectangle given in pixels
    // from the image's top-left corner.
    void patchImage(const std::string& name, int width, int height, int patchX, int patchY, int patchWidth,
                    int patchHeight, engine::Color4B colour) const;
    // Writes a file with the given contents, in place of any file or link of that name.
    void text(const std::string& name, const std::string& contents) const;
    // Makes the folder a copy of the pack in packDir: its manifest copied, a link to each of
    // its other files, so that the test can replace single files cheaply.
    void linkedCopyOf(const std::string& packDir) const;
    // Writes the pack's manifest, so the game binary takes the folder for a (partial) pack.
    void manifest() const;

private:
    std::string dir_;
};
