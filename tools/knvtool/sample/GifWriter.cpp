/*
 * encodeGif first checks the animation against the header's limits, then builds one power-of-two
 * global colour table and streams the file through a GifOutput that gathers giflib's output in a
 * byte vector. After the screen descriptor and a looping application extension, each frame gets a
 * graphics control extension and an image whose bounds are the rectangle that changed since the
 * frame before, with its still pixels set to a spare transparent index where the palette leaves
 * one. finish() closes the encoder and hands back the bytes; an exception before that lets the
 * destructor close the encoder and drop the output.
 */
#include "GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace kanavo {

namespace {

// giflib's encoder, writing into a byte vector. It is closed (and the trailer written)
// by finish(), or dropped unfinished when an error unwinds.
class GifOutput {
public:
    GifOutput() {
        int error = 0;
        // giflib receives the address of m_bytes as user data; copying is deleted and no move is
        // declared, so that address stays fixed for write.
        m_gif = EGifOpen(&m_bytes, &GifOutput::write, &error);
        if (!m_gif) {
            throw std::runtime_error(std::string("GIF: ") + GifErrorString(error));
        }
        // Asks for GIF89a, which the application and graphics control extensions need.
        EGifSetGifVersion(m_gif, true);
    }
    GifOutput(const GifOutput&) = delete;
    GifOutput& operator=(const GifOutput&) = delete;
    ~GifOutput() {
        if (m_gif) {
            // Closing here only happens when an error unwinds before finish(); the close error is
            // ignored and the bytes are dropped with the object.
            EGifCloseFile(m_gif, nullptr);
        }
    }

    GifFileType* get() const { return m_gif; }
    // Throws when a giflib call has failed.
    void check(int result) const {
        if (result == GIF_ERROR) {
            throw std::runtime_error(std::string("GIF: ") + GifErrorString(m_gif->Error));
        }
    }
    std::vector<std::uint8_t> finish() {
        int error = 0;
        const int result = EGifCloseFile(m_gif, &error);
        // The handle is cleared before the result is checked, so a failed close is never closed a
        // second time by the destructor.
        m_gif = nullptr;
        if (result == GIF_ERROR) {
            throw std::runtime_error(std::string("GIF: ") + GifErrorString(error));
        }
        return std::move(m_bytes);
    }

private:
    static int write(GifFileType* gif, const GifByteType* data, int length) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
        // Returning the full length tells giflib that every byte was taken.
        bytes->insert(bytes->end(), data, data + length);
        return length;
    }

    std::vector<std::uint8_t> m_bytes;
    GifFileType* m_gif = nullptr;
};

void checkRange(int value, int low, int high, const char* what) {
    if (value < low || value > high) {
        throw std::invalid_argument(std::string("GIF ") + what + " out of range: " + std::to_string(value));
    }
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The smallest rectangle holding every pixel that differs between two canvases; a
// 1×1 rectangle when they are equal, since a GIF image cannot be empty.
Rect changedRect(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, int width,
                 int height) {
    // Starting left past the right edge and right at -1 means right stays negative only when no
    // pixel differs; e.g. on a 4×3 canvas with only (2,1) changed the result is {2, 1, 1, 1}.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            if (before[i] != after[i]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The pixels of `canvas` inside `r`; where `transparent` is a colour index, the pixels
// that equal `before` become it, so that the still parts compress to long runs.
std::vector<std::uint8_t> crop(const std::vector<std::uint8_t>& canvas,
                               const std::vector<std::uint8_t>* before, int width, const Rect& r,
                               int transparent) {
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            const auto i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            // A pixel becomes transparent only when there is a frame before and a spare index; the
            // first frame always keeps its real colours.
            const bool still = before && transparent >= 0 && (*before)[i] == canvas[i];
            out.push_back(still ? static_cast<std::uint8_t>(transparent) : canvas[i]);
        }
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> encodeGif(const GifAnimation& animation) {
    const int width = animation.width;
    const int height = animation.height;
    checkRange(width, 1, 0xFFFF, "width");
    checkRange(height, 1, 0xFFFF, "height");
    // Sizes are capped before the int cast so a huge vector cannot wrap into range; a palette of
    // 300 colours stays 300 and fails the 1..256 check.
    checkRange(static_cast<int>(std::min<std::size_t>(animation.palette.size(), 1000)), 1, 256,
               "palette size");
    checkRange(static_cast<int>(std::min<std::size_t>(animation.frames.size(), 0x10000)), 1, 0xFFFF,
               "frame count");
    checkRange(animation.loopCount, 0, 0xFFFF, "loop count");
    const std::size_t area = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (const GifFrame& frame : animation.frames) {
        if (frame.pixels.size() != area) {
            throw std::invalid_argument("GIF frame size differs from the canvas");
        }
        checkRange(frame.delayCentiseconds, 0, 0xFFFF, "delay");
        for (const std::uint8_t index : frame.pixels) {
            // Comparing with the palette size keeps input pixels off the spare index used for
            // transparency.
            if (index >= animation.palette.size()) {
                throw std::invalid_argument("GIF pixel index outside the palette");
            }
        }
    }

    // Later frames mark their unchanged pixels with a spare index, when the palette has one.
    const int transparent = animation.frames.size() > 1 && animation.palette.size() < 256
                                ? static_cast<int>(animation.palette.size())
                                : -1;
    const std::size_t colours = animation.palette.size() + (transparent >= 0 ? 1 : 0);
    // The table grows to the smallest power of two holding every colour: 5 colours plus the
    // transparent one make 6, so tableBits ends at 3, giving 8 entries.
    int tableBits = 1; // the colour table holds 2^tableBits entries
    while ((std::size_t{1} << tableBits) < colours) {
        ++tableBits;
    }

    // Entries past the palette, the transparent index among them, stay black.
    std::vector<GifColorType> table(std::size_t{1} << tableBits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < animation.palette.size(); ++i) {
        table[i] = {animation.palette[i][0], animation.palette[i][1], animation.palette[i][2]};
    }
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> colourMap(
        GifMakeMapObject(static_cast<int>(table.size()), table.data()), GifFreeMapObject);
    if (!colourMap) {
        throw std::runtime_error("GIF: no memory for the colour table");
    }

    GifOutput gif;
    constexpr int kColourResolution = 8;
    // The screen is the full canvas, with background colour index 0 and no sort flag.
    gif.check(EGifPutScreenDesc(gif.get(), width, height, kColourResolution, 0, colourMap.get()));

    // Application extension that makes browsers and viewers repeat the animation.
    const char netscape[] = "NETSCAPE2.0";
    // A sub-block of 1 followed by the loop count, low byte first: a count of 300 is stored as
    // 0x2C, 0x01.
    const std::uint8_t loop[] = {1, static_cast<std::uint8_t>(animation.loopCount & 0xFF),
                                 static_cast<std::uint8_t>(animation.loopCount >> 8)};
    gif.check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
    // The 11 bytes are the application name and its code, without the string's terminating zero.
    gif.check(EGifPutExtensionBlock(gif.get(), 11, netscape));
    gif.check(EGifPutExtensionBlock(gif.get(), static_cast<int>(sizeof loop), loop));
    gif.check(EGifPutExtensionTrailer(gif.get()));

    const std::vector<std::uint8_t>* previous = nullptr;
    for (const GifFrame& frame : animation.frames) {
        // The first frame covers the whole canvas; later ones cover only what changed.
        const Rect rect =
            previous ? changedRect(*previous, frame.pixels, width, height) : Rect{0, 0, width, height};

        // Leave each frame in place, and from the second frame on let the one before show
        // through the transparent index.
        const bool seeThrough = previous && transparent >= 0;
        GraphicsControlBlock control{};
        // Nothing is disposed, so each rectangle is drawn over the picture left by the frames
        // before it.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = frame.delayCentiseconds;
        control.TransparentColor = seeThrough ? transparent : NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const auto extensionSize = static_cast<int>(EGifGCBToExtension(&control, extension));
        gif.check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, extensionSize, extension));

        gif.check(EGifPutImageDesc(gif.get(), rect.left, rect.top, rect.width, rect.height, false, nullptr));
        std::vector<std::uint8_t> pixels = crop(frame.pixels, previous, width, rect, transparent);
        // The whole cropped rectangle is passed in one call, rows one after another.
        gif.check(EGifPutLine(gif.get(), pixels.data(), static_cast<int>(pixels.size())));
        // previous points into animation.frames, which stays alive and unchanged for the whole
        // loop.
        previous = &frame.pixels;
    }
    return gif.finish();
}

} // namespace kanavo
