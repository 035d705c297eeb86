// Writes the seed inputs of one fuzz target into the folder named on the command line.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

class SeedWriter {
public:
    SeedWriter(int argc, char** argv) {
        if (argc != 2) {
            std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
            std::exit(2);
        }
        m_Folder = argv[1];
    }
    void Put(const std::string& name, const std::string& bytes) {
        const std::string path = m_Folder + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
            std::fclose(f) != 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            std::exit(1);
        }
    }

private:
    std::string m_Folder;
};

} // namespace fuzz
