// The growable array of the program: {items, count, capacity}, growing to 2n + 1 and removing by
// shifting the tail down. Elements beyond the count stay constructed and are reused by later
// additions. It owns its block, so it cannot be copied (a shallow copy would free it twice).
#pragma once

#include <utility>

template <typename T>
class Array {
public:
    Array() = default;
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;
    Array(Array&& other) noexcept { Swap(other); }
    Array& operator=(Array&& other) noexcept {
        if (this != &other) {
            RemoveAll();
            Swap(other);
        }
        return *this;
    }
    ~Array() { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    T& GetAt(int i) { return m_pItems[i]; }
    const T& GetAt(int i) const { return m_pItems[i]; }
    T& operator[](int i) { return m_pItems[i]; }
    const T& operator[](int i) const { return m_pItems[i]; }
    T* begin() { return m_pItems; }
    T* end() { return m_pItems + m_nCount; }
    const T* begin() const { return m_pItems; }
    const T* end() const { return m_pItems + m_nCount; }

    // v may be one of this array's own elements: it is copied before growing frees the block and
    // before shifting moves the elements.
    void Add(const T& v) {
        T copy = v;
        if (m_nCount >= m_nCapacity) Reserve(m_nCapacity * 2 + 1);
        m_pItems[m_nCount] = std::move(copy);
        ++m_nCount;
    }

    // Grows the block to exactly n elements; new elements are value-initialised (zero for plain
    // types, default-constructed for classes).
    void Reserve(int n) {
        if (m_nCapacity >= n) return;
        T* block = new T[static_cast<unsigned>(n)]();
        for (int i = 0; i < m_nCount; ++i) block[i] = std::move(m_pItems[i]);
        delete[] m_pItems;
        m_pItems = block;
        m_nCapacity = n;
    }

    void InsertAt(int i, const T& v) {
        T copy = v;
        if (m_nCount >= m_nCapacity) Reserve(m_nCapacity * 2 + 1);
        for (int k = m_nCount; k > i; --k) m_pItems[k] = std::move(m_pItems[k - 1]);
        m_pItems[i] = std::move(copy);
        ++m_nCount;
    }

    // Removes n elements from i; when they reach the end the tail is simply cut.
    void RemoveAt(int i, int n = 1) {
        if (i + n < m_nCount) {
            for (int k = i + n; k < m_nCount; ++k) m_pItems[k - n] = std::move(m_pItems[k]);
            m_nCount -= n;
        } else {
            m_nCount = i;
        }
    }

    void RemoveAll() {
        delete[] m_pItems;
        m_pItems = nullptr;
        m_nCount = 0;
        m_nCapacity = 0;
    }

private:
    void Swap(Array& other) noexcept {
        std::swap(m_pItems, other.m_pItems);
        std::swap(m_nCount, other.m_nCount);
        std::swap(m_nCapacity, other.m_nCapacity);
    }

    T* m_pItems = nullptr;
    int m_nCount = 0;
    int m_nCapacity = 0;
};
