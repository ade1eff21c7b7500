#include "Common/Data/OrvelaneDataAlgorithms.h"

#include <cstdint>
#include <utility>

#include "Common/Data/OrvelaneDataCryptBase.h"

namespace {

using Cipher = OrvelaneDataCryptBase;

// Algorithm 1. Files enciphered with it depend on these values.
constexpr int kStreamOffset = 0x5B;
constexpr size_t kForwardStride = 2;
constexpr size_t kBackwardStride = 3;
constexpr size_t kMarkStride = 5;
constexpr size_t kStepPeriod = 256;

enum Direction { kAdd = 1, kSubtract = -1 };

uint8_t KeySum(const std::string& key) {
    return static_cast<uint8_t>(Cipher::GetKeyInt(key));
}

/// The byte that algorithm 1 masks and marks the payload with.
uint8_t KeyByte(const std::string& key) {
    return KeySum(key) + 1;
}

/// XORs the bytes with a mask that grows by `step` from each to the next.
void Xor(std::string& payload, uint8_t mask, uint8_t step = 0) {
    for (char& byte : payload) {
        byte = static_cast<char>(byte ^ mask);
        mask += step;
    }
}

/// The two positions only ever approach, so no byte moves twice and the pass is its own inverse.
void SwapEnds(std::string& payload) {
    for (size_t front = 0, fromBack = 1; front + fromBack < payload.size();
         front += kForwardStride, fromBack += kBackwardStride) {
        std::swap(payload[front], payload[payload.size() - fromBack]);
    }
}

void Shift(char& byte, int amount, Direction direction) {
    byte = static_cast<char>(byte + amount * direction);
}

void ShiftMarks(std::string& payload, const std::string& key, Direction direction) {
    const uint8_t mark = KeyByte(key);
    for (size_t position = 0; position < payload.size(); position += kMarkStride) {
        Shift(payload[position], mark, direction);
    }
}

/// Shifts each byte by the key and by a running value whose step grows every 256 bytes.
void ShiftByStream(std::string& payload, const std::string& key, Direction direction) {
    uint8_t running = 0;
    uint8_t step = 0;
    for (size_t position = 0; position < payload.size(); ++position) {
        const int stream = key.empty() ? 0 : key[position % key.size()] + running;
        Shift(payload[position], stream + kStreamOffset, direction);
        running += 1 + step;
        if (position % kStepPeriod == 0) ++step;
    }
}

/// The two XOR algorithms are their own inverses.
void ToggleXor(const std::string& algorithm, const std::string& key, std::string& payload) {
    if (algorithm == Cipher::kSimpleXor) Xor(payload, KeySum(key));
    if (algorithm == Cipher::kAccumulatingXor) Xor(payload, KeySum(key), 1);
}

}  // namespace

void OrvelaneDataAlgorithms::Apply(const std::string& algorithm, const std::string& key,
                                   std::string& payload) {
    if (algorithm != Cipher::kAlgorithm1) return ToggleXor(algorithm, key, payload);
    Xor(payload, KeyByte(key));
    SwapEnds(payload);
    ShiftMarks(payload, key, kAdd);
    ShiftByStream(payload, key, kAdd);
}

void OrvelaneDataAlgorithms::Undo(const std::string& algorithm, const std::string& key,
                                  std::string& payload) {
    if (algorithm != Cipher::kAlgorithm1) return ToggleXor(algorithm, key, payload);
    ShiftByStream(payload, key, kSubtract);
    ShiftMarks(payload, key, kSubtract);
    SwapEnds(payload);
    Xor(payload, KeyByte(key));
}
