// Fixed digits in the whole-file writer's temporary names for the life of a test ("NAME.tmp123"), so that a
// test can take a name before the writer comes to it; the random digits come back when it ends. After the
// last digits given, the last is repeated.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "base/file_io.h"

class FixedTemporaryDigits {
  public:
    explicit FixedTemporaryDigits(std::vector<unsigned> digits) : digits_(std::move(digits)) {
        UseTemporaryDigits([this] { return digits_[std::min(next_++, digits_.size() - 1)]; });
    }
    ~FixedTemporaryDigits() { UseTemporaryDigits({}); }
    FixedTemporaryDigits(const FixedTemporaryDigits&) = delete;
    FixedTemporaryDigits& operator=(const FixedTemporaryDigits&) = delete;

  private:
    std::vector<unsigned> digits_;
    size_t next_ = 0;
};
