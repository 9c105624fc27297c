// gen_<set> OUTPUT_DIR: draws every picture of the set and writes it as OUTPUT_DIR/<name>.bmp
// (or <name>.jpg). The program reads state from these pictures' sizes, so each picture is
// checked against its required size before it is written, and every transparent picture must
// have the key colour in its bottom-left pixel; any mismatch stops the run with an error.
#include <cstdio>
#include <filesystem>

#include "pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int written = 0;
    for (const art::PictureRecipe& pic : art::pictures()) {
        art::Canvas canvas(pic.width, pic.height, pic.transparent, art::rgb(0, 0, 0));
        pic.draw(canvas);
        if (canvas.width() != pic.width || canvas.height() != pic.height) {
            std::fprintf(stderr, "%s: drawn %d x %d, must be %d x %d\n", pic.name.c_str(), canvas.width(),
                         canvas.height(), pic.width, pic.height);
            return 1;
        }
        const std::vector<uint8_t> px = canvas.rgb24();
        if (pic.transparent) {
            const uint8_t* bl = &px[size_t(pic.height - 1) * size_t(pic.width) * 3];
            if (bl[0] != uint8_t(art::kKey.r) || bl[1] != uint8_t(art::kKey.g) || bl[2] != uint8_t(art::kKey.b)) {
                std::fprintf(stderr, "%s: the bottom-left pixel is covered; it must show the key colour\n",
                             pic.name.c_str());
                return 1;
            }
        }
        const std::filesystem::path file = dir / (pic.name + (pic.jpeg ? ".jpg" : ".bmp"));
        const std::vector<uint8_t> bytes =
            pic.jpeg ? art::encodeJpeg(canvas, art::kJpegKey, art::kJpegFloor) : art::encodeBmp(canvas);
        if (!art::writeFile(file.string(), bytes)) {
            std::fprintf(stderr, "%s: cannot write\n", file.string().c_str());
            return 1;
        }
        ++written;
    }
    std::printf("%d pictures written to %s\n", written, dir.string().c_str());
    return 0;
}
