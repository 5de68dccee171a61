#pragma once
// ChunkedStack: a stack of plain values kept in chunks that never move. Growing adds a chunk and
// copies nothing, so a stack of n elements holds n elements and at most one chunk more, with no
// moment at which an old and a new copy exist side by side. Clear keeps the first chunks for the
// next use and releases the others, so memory comes back after a deep text.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace Tarnix::CalcHelper {

template <typename T, std::size_t FirstChunk, std::size_t Chunk, std::size_t KeptChunks = 2>
class ChunkedStack {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>);
    static_assert(FirstChunk >= 2 && Chunk >= 1 && KeptChunks >= 1);

public:
    bool empty() const { return _top == _begin; }
    // At least n elements, for n up to the size of the first chunk: a chunk after it is never empty.
    bool HasAtLeast(std::size_t n) const {
        return static_cast<std::size_t>(_top - _begin) >= n || _floor != nullptr;
    }
    std::size_t size() const {
        const auto inChunk = static_cast<std::size_t>(_top - _begin);
        return _chunk == 0 ? inChunk : FirstChunk + (_chunk - 1) * Chunk + inChunk;
    }

    T& back() { return _top[-1]; }
    const T& back() const { return _top[-1]; }

    void push(T v) {
        if (_top == _end) [[unlikely]] Next();
        *_top++ = v;
    }
    void pop() {
        if (--_top == _floor) [[unlikely]] Previous();
    }

    // Empties the stack and releases the chunks beyond the kept ones.
    void clear() {
        if (_spilled) [[unlikely]] Release();
        _top = _begin;
    }

    // The elements the chunks now held could take (for tests).
    std::size_t Capacity() const {
        return _chunks.empty() ? 0 : FirstChunk + (_chunks.size() - 1) * Chunk;
    }

private:
    static std::size_t SizeOf(std::size_t chunk) { return chunk == 0 ? FirstChunk : Chunk; }

    void Enter(std::size_t chunk) {
        _chunk = chunk;
        _begin = _chunks[chunk].get();
        _end = _begin + SizeOf(chunk);
        _floor = chunk == 0 ? nullptr : _begin;
    }

    // The current chunk is full (or there is none yet): the next one, made when it does not exist.
    [[gnu::noinline]] void Next() {
        const std::size_t next = _chunks.empty() ? 0 : _chunk + 1;
        if (next == _chunks.size()) _chunks.emplace_back(new T[SizeOf(next)]); // left uninitialised
        _spilled = next != 0;
        Enter(next);
        _top = _begin;
    }

    [[gnu::noinline]] void Release() {
        if (_chunks.size() > KeptChunks) _chunks.resize(KeptChunks);
        Enter(0);
        _spilled = false;
    }

    // The current chunk has become empty: the one before, which is full.
    [[gnu::noinline]] void Previous() {
        Enter(_chunk - 1);
        _top = _end;
    }

    std::vector<std::unique_ptr<T[]>> _chunks;
    std::size_t _chunk = 0; // the chunk the top is in
    T* _begin = nullptr;
    T* _end = nullptr;
    T* _top = nullptr;   // one past the top element
    T* _floor = nullptr; // where a pop leaves a chunk after the first, which is never left empty
    bool _spilled = false; // the top has been in a chunk after the first since the last clear
};

} // namespace Tarnix::CalcHelper
