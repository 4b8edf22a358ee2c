#pragma once
// The tests' GIF reader: giflib reads the file, and the frames are composed the way a
// viewer does (no disposal, drawn over each other, transparent pixels leaving the picture
// below). It refuses what the sample banners never hold: a GIF87a file, no global colour
// table, a local table, interlacing, an image off the screen, an index outside the
// palette, and bytes after the trailer.

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kanavo::test {

struct DecodedGif {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> palette;               // RGB triples
    int loopCount = -1;                              // -1: no NETSCAPE2.0 extension
    std::vector<int> delays;                         // per frame, centiseconds; -1 without one
    std::vector<std::vector<std::uint8_t>> canvases; // the picture after each frame
};

namespace gifreader {

[[noreturn]] inline void fail(const std::string& what) {
    throw std::runtime_error("GIF: " + what);
}

struct Input {
    const std::vector<std::uint8_t>& data;
    std::size_t at = 0;
};

inline int read(GifFileType* gif, GifByteType* buffer, int length) {
    auto* input = static_cast<Input*>(gif->UserData);
    const std::size_t n = std::min(static_cast<std::size_t>(length), input->data.size() - input->at);
    std::copy_n(input->data.begin() + static_cast<std::ptrdiff_t>(input->at), n, buffer);
    input->at += n;
    return static_cast<int>(n);
}

// The loop count of a NETSCAPE2.0 application extension among `blocks`; -1 without one.
inline int loopCountOf(const ExtensionBlock* blocks, int count) {
    for (int i = 0; i + 1 < count; ++i) {
        const ExtensionBlock& application = blocks[i];
        const ExtensionBlock& loop = blocks[i + 1];
        if (application.Function == APPLICATION_EXT_FUNC_CODE && application.ByteCount == 11 &&
            std::string_view(reinterpret_cast<const char*>(application.Bytes), 11) == "NETSCAPE2.0" &&
            loop.Function == CONTINUE_EXT_FUNC_CODE && loop.ByteCount == 3 && loop.Bytes[0] == 1) {
            return loop.Bytes[1] | (loop.Bytes[2] << 8);
        }
    }
    return -1;
}

} // namespace gifreader

inline DecodedGif decodeGif(const std::vector<std::uint8_t>& data) {
    using namespace gifreader;
    if (data.size() < 6 || std::string_view(reinterpret_cast<const char*>(data.data()), 6) != "GIF89a") {
        fail("signature");
    }
    Input input{data};
    int error = 0;
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> gif(
        DGifOpen(&input, &gifreader::read, &error), [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    if (!gif) {
        fail(GifErrorString(error));
    }
    if (DGifSlurp(gif.get()) == GIF_ERROR) {
        fail(GifErrorString(gif->Error));
    }
    if (input.at != data.size()) {
        fail("bytes after the trailer");
    }
    const ColorMapObject* colours = gif->SColorMap;
    if (!colours) {
        fail("no global colour table");
    }

    DecodedGif out;
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    for (int i = 0; i < colours->ColorCount; ++i) {
        out.palette.insert(out.palette.end(),
                           {colours->Colors[i].Red, colours->Colors[i].Green, colours->Colors[i].Blue});
    }
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(out.width * out.height), 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        if (out.loopCount < 0) {
            out.loopCount = loopCountOf(image.ExtensionBlocks, image.ExtensionBlockCount);
        }
        const GifImageDesc& desc = image.ImageDesc;
        if (desc.ColorMap || desc.Interlace) {
            fail("local table or interlace");
        }
        if (desc.Left + desc.Width > out.width || desc.Top + desc.Height > out.height || desc.Width == 0 ||
            desc.Height == 0) {
            fail("image outside the screen");
        }
        GraphicsControlBlock control{};
        const bool controlled = DGifSavedExtensionToGCB(gif.get(), i, &control) == GIF_OK;
        const int transparent = controlled ? control.TransparentColor : NO_TRANSPARENT_COLOR;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const std::uint8_t index = image.RasterBits[y * desc.Width + x];
                if (index >= colours->ColorCount) {
                    fail("index outside the palette");
                }
                if (index != transparent) {
                    canvas[static_cast<std::size_t>((desc.Top + y) * out.width + desc.Left + x)] = index;
                }
            }
        }
        out.delays.push_back(controlled ? control.DelayTime : -1);
        out.canvases.push_back(canvas);
    }
    return out;
}

} // namespace kanavo::test
