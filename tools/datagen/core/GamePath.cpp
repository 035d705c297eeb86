/*
 * Turns game paths into disk paths in two passes. SplitGamePath cuts a path into components, Note
 * takes in the folder spellings of all the paths, and then DiskPath joins the components again
 * with the chosen spellings. DiskPath gives settled answers only after the last Note, because a
 * later path can still replace a spelling.
 */
#include "tools/datagen/core/GamePath.h"

namespace datagen {

std::vector<std::string> SplitGamePath(std::string_view path) {
    std::vector<std::string> parts;
    std::string current;
    // Closes the component read so far. An empty one fails, so "a//b", a leading separator and a
    // trailing one each make the whole path come back empty.
    auto flush = [&]() -> bool {
        if (current.empty() || current == "." || current == "..") return false;
        parts.push_back(current);
        current.clear();
        return true;
    };
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!flush()) return {};
        } else if (static_cast<unsigned char>(c) < 0x20 || c == ':') {
            return {};
        } else {
            current += c;
        }
    }
    if (!flush()) return {};
    return parts;
}

std::string FoldCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

namespace {

// The folded path of the first n components: the key of that folder.
std::string FolderKey(const std::vector<std::string>& parts, std::size_t n) {
    std::string key;
    for (std::size_t i = 0; i < n; ++i) {
        if (i) key += '/';
        key += FoldCase(parts[i]);
    }
    return key;
}

} // namespace

void FolderSpelling::Note(const std::vector<std::string>& parts, bool bIsFolder) {
    const std::size_t folders = bIsFolder ? parts.size() : parts.size() - 1;
    for (std::size_t i = 0; i < folders; ++i) {
        // The key holds the parent folders too, so folders of the same name under different
        // parents are spelled independently. For "Data" and "data" the key is "data" and "Data"
        // wins, as 'D' sorts before 'd'.
        const std::string key = FolderKey(parts, i + 1);
        auto it = m_Spelling.find(key);
        if (it == m_Spelling.end())
            m_Spelling.emplace(key, parts[i]);
        else if (parts[i] < it->second)
            it->second = parts[i];
    }
}

std::string FolderSpelling::DiskPath(const std::vector<std::string>& parts, bool bIsFolder) const {
    const std::size_t folders = bIsFolder ? parts.size() : parts.size() - 1;
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '/';
        if (i < folders) {
            auto it = m_Spelling.find(FolderKey(parts, i + 1));
            // A folder that was never noted keeps the spelling it came with, as file names do.
            out += it != m_Spelling.end() ? it->second : parts[i];
        } else {
            out += parts[i];
        }
    }
    return out;
}

} // namespace datagen
