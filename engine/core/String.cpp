/*
 * Holds text in a heap block of exactly its length plus a terminating zero, with the length kept
 * beside it. Assign and Append build the new block first and free the old one last, which lets the
 * source lie inside the string itself; case changes and reversal work in place. Numbers are
 * formatted in a temporary buffer and then assigned. In streams, a string is a little-endian
 * 32-bit length followed by its bytes.
 */
#include "engine/core/String.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Stream.h"
#include "engine/core/StreamRead.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// n excludes the terminator. The characters before it are uninitialised, and the caller must
// release the block with delete[].
char* AllocateText(int n) {
    char* p = new char[static_cast<size_t>(n) + 1];
    p[n] = '\0';
    return p;
}

int CStringLength(const char* s) {
    return s ? static_cast<int>(std::strlen(s)) : 0;
}

} // namespace

String::String() : m_pData(AllocateText(0)), m_nLength(0) {}

// Delegating to String() first gives Assign a valid block to free, and lets the destructor run if
// Assign throws.
String::String(char c) : String() {
    Assign(&c, 1);
}

String::String(const char* s) : String() {
    Assign(s, CStringLength(s));
}

String::String(const String& other) : String() {
    Assign(other.m_pData, other.m_nLength);
}

String::String(int v, int radix) : String() {
    SetInt(v, radix);
}

String::String(unsigned v, int radix) : String() {
    SetUInt(v, radix);
}

String::String(int v, int radix, int minDigits) : String() {
    SetIntPadded(v, radix, minDigits);
}

String::~String() {
    delete[] m_pData;
}

String& String::operator=(const char* s) {
    Assign(s, CStringLength(s));
    return *this;
}

String& String::operator=(const String& other) {
    if (this != &other) Assign(other.m_pData, other.m_nLength);
    return *this;
}

void String::Assign(const char* src, int n) {
    // src may lie inside the current block, so copy before freeing.
    char* p = AllocateText(n);
    // Empty() passes a null src with n 0, and memcpy must not get a null pointer even for no
    // bytes.
    if (n > 0) std::memcpy(p, src, static_cast<size_t>(n));
    delete[] m_pData;
    m_pData = p;
    m_nLength = n;
}

void String::Append(const char* src, int n) {
    if (n <= 0) return;
    char* p = AllocateText(m_nLength + n);
    std::memcpy(p, m_pData, static_cast<size_t>(m_nLength));
    std::memcpy(p + m_nLength, src, static_cast<size_t>(n)); // src may be our own old block
    delete[] m_pData;
    m_pData = p;
    m_nLength += n;
}

// Digits come out lowest first, then padding, then the sign, and the reversal puts them in reading
// order. For -5 in radix 10 with minDigits 2 the buffer holds "50-" and becomes "-05": the sign
// does not count towards minDigits. The do loop runs once even for 0, which gives "0".
void String::FormatNumber(unsigned magnitude, bool negative, int radix, int minDigits) {
    // At most 32 binary digits, the padding and a sign.
    const int cap = (minDigits > 32 ? minDigits : 32) + 2;
    char* tmp = AllocateText(cap);
    int n = 0;
    do {
        const unsigned d = magnitude % static_cast<unsigned>(radix);
        magnitude /= static_cast<unsigned>(radix);
        tmp[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    } while (magnitude != 0);
    while (n < minDigits) tmp[n++] = '0';
    if (negative) tmp[n++] = '-';
    for (int i = 0, j = n - 1; i < j; ++i, --j) std::swap(tmp[i], tmp[j]);
    Assign(tmp, n);
    delete[] tmp;
}

void String::SetInt(int v, int radix) {
    SetIntPadded(v, radix, 0);
}

void String::SetUInt(unsigned v, int radix) {
    if (radix < 2 || radix > 36) return; // a bad radix leaves the text unchanged
    FormatNumber(v, false, radix, 0);
}

void String::SetIntPadded(int v, int radix, int minDigits) {
    // Emptied before the radix test, so a bad radix leaves an empty string here.
    Empty();
    if (radix < 2 || radix > 36) return;
    // The magnitude is taken unsigned so that INT_MIN gives "-2147483648".
    const unsigned magnitude = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    FormatNumber(magnitude, v < 0, radix, minDigits);
}

// Accepts an optional minus and digits in either case: "-2A" in radix 16 is 2 * 16 + 10 = 42,
// negated to -42. One unfit character, a blank or a plus included, makes the whole result 0, so
// callers cannot tell bad text from a real zero.
int String::ToInt(int radix) const {
    if (radix < 1 || radix > 36 || m_nLength == 0) return 0;
    int i = 0;
    const bool negative = m_pData[0] == '-';
    if (negative) i = 1;
    uint32_t value = 0;
    for (; i < m_nLength; ++i) {
        char c = m_pData[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 10;
        else
            return 0;
        if (digit >= radix) return 0;
        // Unsigned, so overflow is defined: "4294967295" in radix 10 comes back as -1.
        value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(digit); // wraps
    }
    return static_cast<int>(negative ? 0u - value : value);
}

// Changes only ASCII letters, whatever the locale; other bytes stay as they are.
void String::MakeUpper() {
    for (int i = 0; i < m_nLength; ++i)
        if (m_pData[i] >= 'a' && m_pData[i] <= 'z') m_pData[i] = static_cast<char>(m_pData[i] - 32);
}

void String::MakeLower() {
    for (int i = 0; i < m_nLength; ++i)
        if (m_pData[i] >= 'A' && m_pData[i] <= 'Z') m_pData[i] = static_cast<char>(m_pData[i] + 32);
}

String String::GetUpper() const {
    String copy(*this);
    copy.MakeUpper();
    return copy;
}

void String::Empty() {
    Assign(nullptr, 0);
}

void String::Reverse() {
    for (int i = 0, j = m_nLength - 1; i < j; ++i, --j) std::swap(m_pData[i], m_pData[j]);
}

String& String::operator+=(char c) {
    Append(&c, 1);
    return *this;
}

String& String::operator+=(const char* s) {
    Append(s, CStringLength(s));
    return *this;
}

String& String::operator+=(const String& s) {
    Append(s.m_pData, s.m_nLength); // safe for s += s: the old block is freed after the copy
    return *this;
}

// A negative or too large n means the whole text: Left(-1) and Left(99) of "abc" both give "abc".
String String::Left(int n) const {
    if (n == 0) return String();
    if (n < 0 || n > m_nLength) return *this;
    String r;
    r.Assign(m_pData, n);
    return r;
}

String String::Right(int n) const {
    if (n == 0) return String();
    if (n < 0 || n > m_nLength) return *this;
    String r;
    r.Assign(m_pData + m_nLength - n, n);
    return r;
}

// A negative n means up to the end, and a start equal to the length gives an empty string.
String String::Mid(int start, int n) const {
    if (start < 0 || start > m_nLength || n == 0) return String();
    // Compared with the space left instead of adding start + n, which could overflow. Mid(4, 10)
    // of "abcdef" has 2 characters left and gives "ef".
    if (n < 0 || n > m_nLength - start) n = m_nLength - start;
    String r;
    r.Assign(m_pData + start, n);
    return r;
}

// Returns the position counted from the start of the text, not from start: "bc" in "abcabc" from 2
// is found at 4. An empty sub is never found.
int String::Find(const String& sub, int start) const {
    const int n = sub.m_nLength;
    if (start < 0 || n == 0 || start + n > m_nLength) return -1;
    for (int p = start; p + n <= m_nLength; ++p)
        if (std::memcmp(m_pData + p, sub.m_pData, static_cast<size_t>(n)) == 0) return p;
    return -1;
}

// Equal lengths are checked first, so memcmp stays inside both blocks; zero bytes within the text
// are compared too.
bool operator==(const String& a, const String& b) {
    return a.GetLength() == b.GetLength() &&
           std::memcmp(a.GetBuffer(), b.GetBuffer(), static_cast<size_t>(a.GetLength())) == 0;
}

// A null b equals the empty string.
bool operator==(const String& a, const char* b) {
    const int n = b ? static_cast<int>(std::strlen(b)) : 0;
    return a.GetLength() == n &&
           std::memcmp(a.GetBuffer(), b ? b : "", static_cast<size_t>(n)) == 0;
}

bool operator!=(const String& a, const String& b) {
    return !(a == b);
}
bool operator!=(const String& a, const char* b) {
    return !(a == b);
}

// Bytes compare as signed on every platform, so 0xE9 counts as -23 and sorts before 'A' (65). When
// one text is the beginning of the other, the shorter comes first.
bool operator<(const String& a, const String& b) {
    const int n = a.GetLength() < b.GetLength() ? a.GetLength() : b.GetLength();
    for (int i = 0; i < n; ++i) {
        const auto ca = static_cast<signed char>(a.GetAt(i));
        const auto cb = static_cast<signed char>(b.GetAt(i));
        if (ca != cb) return ca < cb;
    }
    return a.GetLength() < b.GetLength();
}

String operator+(const String& a, char c) {
    String r(a);
    r += c;
    return r;
}

String operator+(char c, const String& b) {
    String r(c);
    r += b;
    return r;
}

String operator+(const String& a, const char* b) {
    String r(a);
    r += b;
    return r;
}

String operator+(const char* a, const String& b) {
    String r(a);
    r += b;
    return r;
}

String operator+(const String& a, const String& b) {
    String r(a);
    r += b;
    return r;
}

// No terminator is written; an empty string is just four zero bytes.
void WriteString(OutStream& out, const String& s) {
    const auto n = static_cast<uint32_t>(s.GetLength());
    unsigned char len[4];
    PutLE32(len, n);
    out.Write(len, 4);
    if (n > 0) out.Write(s.GetBuffer(), n);
}

// With a stored length of 0, or a stream that ends within the length, target keeps its former
// text.
void ReadString(InStream& in, String& target) {
    uint32_t n = 0;
    if (!ReadU32(in, n) || n < 1) return; // too short for a length, or empty: no string
    // The stored length is not trusted: read in bounded chunks and stop at the stream's end, so a
    // damaged length can neither overflow nor ask for gigabytes. Bytes the stream cannot deliver
    // count as zero, and a zero byte ends the text, as the C-string assignment always did.
    std::vector<char> text;
    char chunk[4096];
    for (uint32_t left = n; left > 0;) {
        // A length of 5000 asks for 4096 bytes and, if they all arrive, then for 904; a short read
        // only lowers left by what came.
        const unsigned want = left < sizeof chunk ? left : static_cast<unsigned>(sizeof chunk);
        const int got = in.Read(chunk, want);
        if (got <= 0) break;
        text.insert(text.end(), chunk, chunk + got);
        left -= static_cast<uint32_t>(got);
    }
    // Ends the text for the assignment below, which measures it with strlen, even when no byte
    // arrived.
    text.push_back('\0');
    target = text.data();
}
