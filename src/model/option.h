// One option of the description: what the file (or the driver, for the
// automatic options) says about it.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "model/acceptedvalues.h"
#include "model/argsdef.h"

// A text that many records share, such as the name and description of their
// section: a pointer to the one copy the model keeps (null: not given), so
// that each record holds a pointer instead of a copy.
class shared_text {
 public:
  shared_text() noexcept = default;
  explicit shared_text(const std::string *text) noexcept : text_(text) {}

  explicit operator bool() const noexcept { return text_ != nullptr; }
  bool has_value() const noexcept { return text_ != nullptr; }
  const std::string &operator*() const noexcept { return *text_; }
  const std::string *operator->() const noexcept { return text_; }
  operator std::optional<std::string>() const {
    return text_ ? std::optional<std::string>(*text_) : std::nullopt;
  }
  void reset() noexcept { text_ = nullptr; }

 private:
  const std::string *text_ = nullptr;
};

inline bool operator==(const shared_text &a, const std::string &b) { return a && *a == b; }
inline bool operator==(const shared_text &a, const char *b) { return a && *a == b; }
inline bool operator!=(const shared_text &a, const std::string &b) { return !(a == b); }
inline bool operator!=(const shared_text &a, const char *b) { return !(a == b); }

// The texts are missing (std::nullopt) when the description does not give
// them, which differs from an empty text.
struct quorrel_option {
  int arg_type = ARG_NO;
  int flag_state = -1;  // -1 not stated, 0 off, 1 on
  int line_number = 0;
  char short_name = 0;  // 0: no short option
  bool required = true;
  bool has_default = false;
  bool required_explicit = false;
  bool multiple = false;
  bool arg_optional = false;
  bool hidden = false;
  bool automatic = false;  // added by the driver: help, version and the like
  std::optional<std::string> long_name;
  std::optional<std::string> var_name;
  std::optional<std::string> description;
  std::optional<std::string> default_value;
  std::unique_ptr<AcceptedValues> accepted_values;
  shared_text section;
  shared_text group_desc;
  shared_text mode_desc;
  shared_text section_desc;
  const char *file_name = nullptr;  // the description file's name; not owned
  // Texts few options have, held out of the record (null: not given): a
  // record then takes 304 bytes instead of 590, and at 40,000 options the
  // model stays in the cache between the passes over it (the bench: 40,000
  // options 2.07 to 2.09 times 20,000 so, 2.20 to 2.33 with std::optional
  // members).
  std::unique_ptr<std::string> typestr;
  std::unique_ptr<std::string> multiple_min;  // "0": no lower bound
  std::unique_ptr<std::string> multiple_max;  // "0": no upper bound
  std::unique_ptr<std::string> dependon;
  std::unique_ptr<std::string> text_before;
  std::unique_ptr<std::string> text_after;
  std::unique_ptr<std::string> details;
  std::unique_ptr<std::string> group_name;
  std::unique_ptr<std::string> mode_name;
};

// A text of a record held out of it, or null when there is none.
inline std::unique_ptr<std::string> held_text(std::optional<std::string> text) {
  return text ? std::make_unique<std::string>(std::move(*text)) : nullptr;
}
// The text, or `fallback` when there is none.
inline std::string text_or(const std::unique_ptr<std::string> &text, const char *fallback) {
  return text ? *text : std::string(fallback);
}

// Debugging aid: "long: NAME, short: C" and "desc: TEXT".
std::ostream &operator<<(std::ostream &out, const quorrel_option &opt);
