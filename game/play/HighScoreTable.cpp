/*
 * Loads, checks, saves and extends the campaign and survival tables. Loading copies the file into
 * memory and parses it field by field, and a table that fails its checks is replaced by its
 * defaults without failing the load. Saving writes the same layout: for each table a row count,
 * then per row the name's length and bytes, the value and the mission, campaign first. Inserting
 * relies on rows sorted from highest to lowest and keeps their number.
 */
#include "game/play/HighScoreTable.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Log.h"
#include "engine/io/FileReader.h"
#include "engine/io/FileWriter.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr int kPreload = 1 << 20;
// More than any table this program writes or could read as valid; the rest is never looked at.
constexpr size_t kReadLimit = 64 * 1024;
// Counts above this cannot be walked within the read limit: the table's end is lost.
constexpr int kCountLimit = 1000;
constexpr float kTimeLimit = 1e7f;
constexpr const char* kDefaultName = "Vandrel";

// How much of a table could be read.
enum class TableRead { Intact, Damaged, Lost };

// The bytes of the file, read field by field; every read checks the bytes left.
class Fields {
public:
    // Keeps a pointer to the caller's bytes without copying them, so they must outlive this
    // object.
    Fields(const uint8_t* data, size_t size) : m_p(data), m_nLeft(size) {}

    // On failure neither v nor the position changes.
    bool Word(uint32_t& v) {
        if (m_nLeft < 4) return false;
        v = GetLE32(m_p);
        Skip(4);
        return true;
    }
    bool Int(int& v) {
        uint32_t u = 0;
        if (!Word(u)) return false;
        v = static_cast<int>(u);
        return true;
    }
    bool Float(float& v) {
        uint32_t u = 0;
        if (!Word(u)) return false;
        v = std::bit_cast<float>(u);
        return true;
    }
    // A stored name into a fresh string: false when its length does not fit the bytes left;
    // valid says whether the game could have written it.
    bool Name(String& name, bool& valid) {
        uint32_t length = 0;
        // The length is compared unsigned with the bytes left, so a huge value is turned down
        // before the position moves past the end.
        if (!Word(length) || length > m_nLeft) return false;
        const auto* bytes = reinterpret_cast<const char*>(m_p);
        // The copy below depends on this check: the length must fit the text buffer, and a zero
        // byte inside would cut the name short.
        valid = length <= kHighScoreNameMax && std::memchr(bytes, 0, length) == nullptr;
        name = String();
        if (valid) {
            char text[kHighScoreNameMax + 1];
            std::memcpy(text, bytes, length);
            text[length] = '\0';
            name = text;
        }
        // An invalid name is skipped as well, so that the fields after it are still read from the
        // right place.
        Skip(length);
        return true;
    }

private:
    void Skip(size_t n) {
        m_p += n;
        m_nLeft -= n;
    }
    const uint8_t* m_p;
    size_t m_nLeft;
};

// Any integer counts as a valid score; only running out of bytes fails.
bool ReadValue(Fields& f, CampaignScore& row, bool& valid) {
    valid = true;
    return f.Int(row.score);
}

bool ReadValue(Fields& f, SurvivalScore& row, bool& valid) {
    if (!f.Float(row.time)) return false;
    // A bad time marks the row invalid but still returns true, because its bytes were read and the
    // walk can go on.
    valid = std::isfinite(row.time) && row.time >= 0.0f && row.time <= kTimeLimit;
    return true;
}

template <class Row>
TableRead ReadTable(Fields& f, std::vector<Row>& rows) {
    rows.clear();
    int count = 0;
    if (!f.Int(count) || count < 0 || count > kCountLimit) return TableRead::Lost;
    // A wrong count makes the table damaged, yet its rows are still walked, since the next table
    // begins where they end.
    bool intact = count == kHighScoreRows;
    for (int i = 0; i < count; ++i) {
        Row row;
        bool nameValid = false;
        bool valueValid = false;
        if (!f.Name(row.name, nameValid) || !ReadValue(f, row, valueValid) || !f.Int(row.mission))
            return TableRead::Lost;
        intact = intact && nameValid && valueValid;
        rows.push_back(row);
    }
    return intact ? TableRead::Intact : TableRead::Damaged;
}

void PutWord(std::vector<uint8_t>& out, uint32_t v) {
    unsigned char b[4];
    PutLE32(b, v);
    out.insert(out.end(), b, b + 4);
}

void PutName(std::vector<uint8_t>& out, const String& name) {
    // The name is stored without a terminator. Names must stay within kHighScoreNameMax, or the
    // table will be read back as damaged.
    PutWord(out, static_cast<uint32_t>(name.GetLength()));
    out.insert(out.end(), name.GetBuffer(), name.GetBuffer() + name.GetLength());
}

// The index of the first row whose value is below the new one, or -1.
template <class Row, class Value>
int InsertRow(std::vector<Row>& table, const Row& row, Value Row::*value) {
    for (size_t i = 0; i < table.size(); ++i) {
        // The comparison is strict, so a tie ranks below the older row. With 50, 40 and 30, a new
        // 40 gets index 2 and the 30 drops out. An empty table gives -1.
        if (table[i].*value < row.*value) {
            table.pop_back();
            table.insert(table.begin() + static_cast<std::ptrdiff_t>(i), row);
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

HighScoreTables PlayDefaultHighScores() {
    HighScoreTables t;
    // With every value at 0, the first result above 0 goes in at the top, and a result of 0 does
    // not get in.
    t.campaign.assign(kHighScoreRows, CampaignScore{kDefaultName, 0, 8});
    t.survival.assign(kHighScoreRows, SurvivalScore{kDefaultName, 0.0f, 8});
    return t;
}

std::vector<CampaignScore> DefaultCampaignScores() {
    std::vector<CampaignScore> rows;
    // k starts at 1, so the rows begin with 46000 at mission 10 and 42000 at mission 9, in the
    // falling order that InsertRow needs.
    for (int k = 1; k <= kHighScoreRows; ++k)
        rows.push_back(CampaignScore{kDefaultName, 50000 - 4000 * k, 11 - k});
    return rows;
}

std::vector<SurvivalScore> DefaultSurvivalScores() {
    std::vector<SurvivalScore> rows;
    float time = 2.0f;
    for (int k = 1; k <= kHighScoreRows; ++k) {
        // Subtracted before the row is added, so the first time is about 1.85, not 2.
        time -= 0.15f; // each step rounded to single precision, as the table always held it
        rows.push_back(SurvivalScore{kDefaultName, time, 11 - k});
    }
    return rows;
}

HighScoreReadResult ParseHighScores(const uint8_t* data, size_t size, HighScoreTables& tables,
                                    const HighScoreTables& defaults) {
    HighScoreReadResult result;
    result.opened = 1;
    Fields f(data, size < kReadLimit ? size : kReadLimit);
    const TableRead campaign = ReadTable(f, tables.campaign);
    // The survival table has no position of its own: once the campaign table's end is lost, its
    // start is unknown. A campaign table that is merely damaged does not stop it from being read.
    const TableRead survival =
        campaign == TableRead::Lost ? TableRead::Lost : ReadTable(f, tables.survival);
    result.campaignRead = campaign == TableRead::Intact;
    result.survivalRead = survival == TableRead::Intact;
    // A damaged table is replaced whole, so good rows are never mixed with defaults.
    if (!result.campaignRead) tables.campaign = defaults.campaign;
    if (!result.survivalRead) tables.survival = defaults.survival;
    if (!result.campaignRead || !result.survivalRead) WriteLog("hscore.dat damaged");
    return result;
}

HighScoreReadResult LoadHighScores(const String& path, HighScoreTables& tables,
                                   const HighScoreTables& defaults) {
    FileReader reader(path, kPreload);
    if (!reader.IsOpen()) {
        // A file that does not open gives the defaults and a result without the opened mark, which
        // ParseHighScores sets.
        tables = defaults;
        return HighScoreReadResult{};
    }
    std::vector<uint8_t> bytes(kReadLimit);
    size_t got = 0;
    while (got < bytes.size()) {
        const int n = reader.Read(bytes.data() + got, static_cast<unsigned>(bytes.size() - got));
        // A read may return less than was asked for, so the loop goes on until the buffer is full.
        // A failed read counts as the end, and the bytes gathered so far are parsed.
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    return ParseHighScores(bytes.data(), got, tables, defaults);
}

// Field order and widths must match ReadTable and ReadValue; change them together.
std::vector<uint8_t> HighScoreBytes(const HighScoreTables& tables) {
    std::vector<uint8_t> out;
    PutWord(out, static_cast<uint32_t>(tables.campaign.size()));
    for (const CampaignScore& row : tables.campaign) {
        PutName(out, row.name);
        PutWord(out, static_cast<uint32_t>(row.score));
        PutWord(out, static_cast<uint32_t>(row.mission));
    }
    PutWord(out, static_cast<uint32_t>(tables.survival.size()));
    for (const SurvivalScore& row : tables.survival) {
        PutName(out, row.name);
        PutWord(out, std::bit_cast<uint32_t>(row.time));
        PutWord(out, static_cast<uint32_t>(row.mission));
    }
    return out;
}

int SaveHighScores(const String& path, const HighScoreTables& tables) {
    const std::vector<uint8_t> bytes = HighScoreBytes(tables);
    FileWriter writer;
    if (!writer.Open(path, kPreload, 0)) return 0;
    const int written = writer.Write(bytes.data(), static_cast<unsigned>(bytes.size())) > 0;
    // Close stands first so that it runs even after a failed write, and its own failure also makes
    // the answer 0.
    return writer.Close() && written ? 1 : 0;
}

int InsertCampaignScore(std::vector<CampaignScore>& table, const CampaignScore& row) {
    return InsertRow(table, row, &CampaignScore::score);
}

// Longer times rank higher. The answer is the new row's index, or -1 if it did not get in.
int InsertSurvivalScore(std::vector<SurvivalScore>& table, const SurvivalScore& row) {
    return InsertRow(table, row, &SurvivalScore::time);
}
