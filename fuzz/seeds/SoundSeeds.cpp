// Seeds of the sound target: WAV files in every encoding SDL decodes (PCM of 8 to 32 bits, float,
// A-law and mu-law, MS and IMA ADPCM, the extensible header), mono to six channels at rates from
// 8 to 96 kHz; files with extra chunks, odd chunk sizes, wrong sizes and cut short; and a sound
// so slow that converting it for the device would need far too much memory.
#include "fuzz/seeds/SeedWriter.h"

#include <cstdint>
#include <string>

namespace {

void Put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
}

std::string Chunk(const char* id, const std::string& body) {
    std::string out = id;
    Put(out, static_cast<uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out += '\0'; // chunks are padded to an even size
    return out;
}

struct Format {
    uint16_t tag = 1; // PCM
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint16_t blockAlign = 0; // 0: channels * bits / 8
    std::string extra;       // the bytes after the 16 of the basic header, with their size
};

std::string Fmt(const Format& f) {
    const uint16_t align =
        f.blockAlign ? f.blockAlign : static_cast<uint16_t>(f.channels * f.bits / 8);
    std::string body;
    Put(body, f.tag, 2);
    Put(body, f.channels, 2);
    Put(body, f.rate, 4);
    Put(body, f.rate * align, 4);
    Put(body, align, 2);
    Put(body, f.bits, 2);
    if (!f.extra.empty()) {
        Put(body, static_cast<uint32_t>(f.extra.size()), 2);
        body += f.extra;
    }
    return Chunk("fmt ", body);
}

std::string Riff(const std::string& chunks) {
    std::string out = "RIFF";
    Put(out, static_cast<uint32_t>(4 + chunks.size()), 4);
    return out + "WAVE" + chunks;
}

// Samples that are not silent: a ramp through every byte value.
std::string Samples(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 37 + (i >> 5));
    return s;
}

std::string Wav(const Format& f, size_t dataBytes, const std::string& before = "") {
    return Riff(Fmt(f) + before + Chunk("data", Samples(dataBytes)));
}

// ADPCM blocks whose headers hold valid predictors and step indices, nibbles of the ramp after.
std::string Adpcm(const Format& f, int blocks, bool ms) {
    std::string data = Samples(static_cast<size_t>(f.blockAlign) * blocks);
    for (int b = 0; b < blocks; ++b) {
        char* block = data.data() + static_cast<size_t>(b) * f.blockAlign;
        for (int c = 0; c < f.channels; ++c) {
            if (ms) {
                block[c] = static_cast<char>((b + c) % 7); // predictor
                block[f.channels + 2 * c] = 16;            // delta, low byte
                block[f.channels + 2 * c + 1] = 0;
            } else {
                block[4 * c + 2] = static_cast<char>((b * 11 + c) % 89); // step index
                block[4 * c + 3] = 0;
            }
        }
    }
    return Riff(Fmt(f) + Chunk("data", data));
}

// The seven coefficient pairs every MS ADPCM file carries.
std::string MsAdpcmExtra(uint16_t samplesPerBlock) {
    std::string e;
    Put(e, samplesPerBlock, 2);
    Put(e, 7, 2);
    const int16_t coef[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                {240, 0}, {460, -208}, {392, -232}};
    for (const auto& c : coef) {
        Put(e, static_cast<uint16_t>(c[0]), 2);
        Put(e, static_cast<uint16_t>(c[1]), 2);
    }
    return e;
}

} // namespace

int main(int argc, char** argv) {
    fuzz::SeedWriter seeds(argc, argv);
    int n = 0;
    auto put = [&](const std::string& bytes) { seeds.Put("wav" + std::to_string(n++), bytes); };

    for (const uint16_t bits : {uint16_t{8}, uint16_t{16}, uint16_t{24}, uint16_t{32}})
        for (const uint16_t channels : {uint16_t{1}, uint16_t{2}}) {
            Format f;
            f.bits = bits;
            f.channels = channels;
            f.rate = bits == 8 ? 8000 : bits == 16 ? 44100 : 48000;
            put(Wav(f, 600u * channels * bits / 8));
        }
    Format six;
    six.channels = 6;
    six.rate = 96000;
    put(Wav(six, 6 * 2 * 50));

    Format fl;
    fl.tag = 3; // IEEE float
    fl.bits = 32;
    fl.channels = 2;
    put(Wav(fl, 8 * 100));
    for (const uint16_t law : {uint16_t{6}, uint16_t{7}}) { // A-law, mu-law
        Format f;
        f.tag = law;
        f.bits = 8;
        put(Wav(f, 500));
    }

    // The extensible header: 16 valid bits in a 16-bit container, front left and right, PCM.
    Format ext;
    ext.tag = 0xFFFE;
    ext.channels = 2;
    std::string e;
    Put(e, 16, 2);
    Put(e, 3, 4);
    Put(e, 1, 4); // the PCM sub-format GUID 00000001-0000-0010-8000-00AA00389B71
    Put(e, 0x00100000, 4);
    Put(e, 0xAA000080, 4);
    Put(e, 0x719B3800, 4);
    ext.extra = e;
    put(Wav(ext, 4 * 300));

    // MS ADPCM: 256-byte blocks of 500 samples (mono), 7 header bytes then nibbles.
    Format ms;
    ms.tag = 2;
    ms.bits = 4;
    ms.blockAlign = 256;
    ms.extra = MsAdpcmExtra(500);
    put(Adpcm(ms, 3, true));
    // IMA ADPCM: 256-byte blocks of 505 samples (mono), 4 header bytes then nibbles.
    Format ima;
    ima.tag = 0x11;
    ima.bits = 4;
    ima.blockAlign = 256;
    std::string imaExtra;
    Put(imaExtra, 505, 2);
    ima.extra = imaExtra;
    put(Adpcm(ima, 3, false));
    ima.channels = 2;
    ima.blockAlign = 512;
    put(Adpcm(ima, 2, false));

    // Chunks the decoder must step over, odd sizes, a "fact" chunk.
    Format plain;
    std::string fact;
    Put(fact, 300, 4);
    put(Wav(plain, 600, Chunk("LIST", "INFOISFT\x05\0\0\0odd!!") + Chunk("fact", fact)));
    put(Wav(plain, 601));
    // A data chunk claiming more than the file holds (a little, and gigabytes), a RIFF size that
    // is wrong, a cut file.
    std::string longer = Wav(plain, 400);
    longer.replace(longer.size() - 400 - 4, 4, std::string("\xFF\xFF\x00\x00", 4));
    put(longer);
    longer.replace(longer.size() - 400 - 4, 4, std::string("\x00\x00\x00\xF0", 4));
    put(longer);
    std::string riff = Wav(plain, 400);
    riff.replace(4, 4, std::string("\x10\0\0\0", 4));
    put(riff);
    put(Wav(plain, 400).substr(0, 60));

    // One sample a second for half an hour: the device's layout would need gigabytes.
    Format slow;
    slow.rate = 1;
    put(Wav(slow, 2 * 1800));
    return 0;
}
