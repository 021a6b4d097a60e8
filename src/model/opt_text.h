// A text of the description that may be missing: used like
// std::optional<std::string> (if (t), *t, t->, t.value_or(""), assignment,
// reset()), but one pointer wide. An option record has many of these and
// most are missing, so the record stays small; a present text's string
// object comes from a pool of string-sized slots.
#pragma once

#include <new>
#include <optional>
#include <string>
#include <utility>

#include "model/slot_pool.h"

// Holds one pointer that is either null, for a missing text, or the sole owner of a std::string
// built in a pool slot. Construction and assignment from text either call new_string or write into
// the string already held; the destructor, reset and move assignment give the slot back through
// delete_string. Copying duplicates the string, while moving hands over the pointer and leaves the
// source missing. The comparison operators after the class look at the contents, not at the
// addresses.
class opt_text {
 public:
  // A string object in a slot of the pool; released by delete_string.
  template <typename... Args>
  static std::string *new_string(Args &&...args) {
    void *slot = take_slot();
    // The string's constructor may throw, for instance when a long text finds no memory; the slot
    // would then belong to nobody, so it goes back before the exception travels on.
    try {
      return new (slot) std::string(std::forward<Args>(args)...);
    } catch (...) {
      give_slot(slot);
      throw;
    }
  }
  // The destructor is called by hand because the string was built by placement new; a plain delete
  // would pass pool memory to the global heap. Null is accepted, so callers need not test for a
  // missing text.
  static void delete_string(std::string *text) noexcept {
    if (text) {
      text->~basic_string();
      give_slot(text);
    }
  }

  opt_text() noexcept = default;
  opt_text(std::nullopt_t) noexcept {}
  opt_text(const std::string &text) : text_(new_string(text)) {}
  opt_text(std::string &&text) : text_(new_string(std::move(text))) {}
  // A null pointer is not a missing text here: std::string needs a real C string, and std::nullopt
  // stands for missing.
  opt_text(const char *text) : text_(new_string(text)) {}
  opt_text(const std::optional<std::string> &text) : text_(text ? new_string(*text) : nullptr) {}
  opt_text(const opt_text &other) : text_(other.text_ ? new_string(*other.text_) : nullptr) {}
  // Clearing the source keeps the two destructors from releasing the same slot twice.
  opt_text(opt_text &&other) noexcept : text_(other.text_) { other.text_ = nullptr; }
  // Takes over a string made by new_string.
  static opt_text adopt(std::string *text) noexcept {
    opt_text result;
    // From here the result owns the string, so the caller must not delete it; null gives a missing
    // text.
    result.text_ = text;
    return result;
  }
  ~opt_text() { delete_string(text_); }

  opt_text &operator=(const opt_text &other) {
    if (this != &other) {
      if (other.text_)
        assign(*other.text_);
      else
        reset();
    }
    return *this;
  }
  opt_text &operator=(opt_text &&other) noexcept {
    // Without this test a self-move would delete the text and end up missing.
    if (this != &other) {
      delete_string(text_);
      text_ = other.text_;
      other.text_ = nullptr;
    }
    return *this;
  }
  opt_text &operator=(std::nullopt_t) noexcept {
    reset();
    return *this;
  }
  opt_text &operator=(const std::string &text) {
    assign(text);
    return *this;
  }
  opt_text &operator=(std::string &&text) {
    if (text_)
      *text_ = std::move(text);
    else
      text_ = new_string(std::move(text));
    return *this;
  }
  opt_text &operator=(const char *text) {
    if (text_)
      *text_ = text;
    else
      text_ = new_string(text);
    return *this;
  }
  opt_text &operator=(const std::optional<std::string> &text) {
    if (text)
      assign(*text);
    else
      reset();
    return *this;
  }

  operator std::optional<std::string>() const {
    return text_ ? std::optional<std::string>(*text_) : std::nullopt;
  }

  bool has_value() const noexcept { return text_ != nullptr; }
  explicit operator bool() const noexcept { return text_ != nullptr; }
  std::string &operator*() noexcept { return *text_; }
  const std::string &operator*() const noexcept { return *text_; }
  std::string *operator->() noexcept { return text_; }
  // Gives null for a missing text; OptionList's iterator passes that straight to a prefetch, which
  // does not fault on a bad address.
  const std::string *operator->() const noexcept { return text_; }
  // Throws when the text is missing, unlike * and ->, whose callers must have tested first.
  std::string &value() {
    if (!text_)
      throw std::bad_optional_access();
    return *text_;
  }
  const std::string &value() const {
    if (!text_)
      throw std::bad_optional_access();
    return *text_;
  }
  std::string value_or(const std::string &fallback) const { return text_ ? *text_ : fallback; }
  std::string value_or(const char *fallback) const {
    return text_ ? *text_ : std::string(fallback);
  }
  void reset() noexcept {
    delete_string(text_);
    text_ = nullptr;
  }
  template <typename... Args>
  std::string &emplace(Args &&...args) {
    // The old string goes first, so the arguments must not refer to it. If building the new one
    // throws, the text is left missing.
    reset();
    text_ = new_string(std::forward<Args>(args)...);
    return *text_;
  }

 private:
  using Slots = SlotPool<sizeof(std::string), 2048>;
  static void *take_slot() { return Slots::take(); }
  static void give_slot(void *slot) noexcept { Slots::give(slot); }

  void assign(const std::string &text) {
    if (text_)
      *text_ = text;
    else
      text_ = new_string(text);
  }

  std::string *text_ = nullptr;
};

// Missing texts are equal to each other and less than any present text, as
// with std::optional.
inline bool operator==(const opt_text &a, const opt_text &b) {
  // A present but empty text differs from a missing one: "" against missing gives false, missing
  // against missing true.
  return a ? (b && *a == *b) : !b;
}
inline bool operator!=(const opt_text &a, const opt_text &b) { return !(a == b); }
inline bool operator<(const opt_text &a, const opt_text &b) { return b && (!a || *a < *b); }
inline bool operator==(const opt_text &a, std::nullopt_t) { return !a; }
inline bool operator!=(const opt_text &a, std::nullopt_t) { return bool(a); }
inline bool operator==(const opt_text &a, const std::string &b) { return a && *a == b; }
inline bool operator!=(const opt_text &a, const std::string &b) { return !(a == b); }
inline bool operator==(const std::string &a, const opt_text &b) { return b == a; }
inline bool operator!=(const std::string &a, const opt_text &b) { return !(b == a); }
inline bool operator==(const opt_text &a, const char *b) { return a && *a == b; }
inline bool operator!=(const opt_text &a, const char *b) { return !(a == b); }
inline bool operator==(const char *a, const opt_text &b) { return b == a; }
inline bool operator!=(const char *a, const opt_text &b) { return !(b == a); }
