// The program's own byte string: owned, always NUL-terminated, value semantics.
//
// Every change reallocates exactly length + 1 bytes. The ordering (operator<) compares bytes as
// signed 8-bit values with a proper prefix first; every sorted name table of the program (scenes,
// cached images, sprite actions) depends on it, so it must not be replaced by std::string's.
#pragma once

class InStream;
class OutStream;

class String {
public:
    String();
    String(char c);
    String(const char* s);
    String(const String& other);
    String(int v, int radix);
    String(unsigned v, int radix);
    String(int v, int radix, int minDigits);
    ~String();

    String& operator=(const char* s);
    String& operator=(const String& other);

    void SetInt(int v, int radix);
    void SetUInt(unsigned v, int radix);
    void SetIntPadded(int v, int radix, int minDigits);
    int ToInt(int radix) const;

    void MakeUpper();
    void MakeLower();
    String GetUpper() const;

    int GetLength() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }
    const char* GetBuffer() const { return m_pData; }
    char GetAt(int index) const { return m_pData[index]; }
    void SetAt(int index, char c) { m_pData[index] = c; }
    void Empty();
    void Reverse();

    String& operator+=(char c);
    String& operator+=(const char* s);
    String& operator+=(const String& s);

    String Left(int n) const;
    String Right(int n) const;
    String Mid(int start, int n) const;
    int Find(const String& sub, int start) const;

private:
    // Replaces the text by n bytes from src (which may point into this string's own buffer).
    void Assign(const char* src, int n);
    // Appends n bytes from src (which may point into this string's own buffer).
    void Append(const char* src, int n);
    // Writes v's digits in the radix, optionally padded and signed, as the number forms need.
    void FormatNumber(unsigned magnitude, bool negative, int radix, int minDigits);

    char* m_pData;
    int m_nLength;
};

bool operator==(const String& a, const String& b);
bool operator==(const String& a, const char* b);
bool operator!=(const String& a, const String& b);
bool operator!=(const String& a, const char* b);
bool operator<(const String& a, const String& b);

String operator+(const String& a, char c);
String operator+(char c, const String& b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);
String operator+(const String& a, const String& b);

// On-disk form: a 32-bit little-endian length, then that many bytes, no terminator.
void WriteString(OutStream& out, const String& s);
void ReadString(InStream& in, String& target);
