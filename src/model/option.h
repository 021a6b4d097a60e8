// One option of the description: what the file (or the driver, for the
// automatic options) says about it.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "model/acceptedvalues.h"
#include "model/argsdef.h"
#include "model/opt_text.h"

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
  operator opt_text() const { return text_ ? opt_text(*text_) : opt_text(); }
  void reset() noexcept { text_ = nullptr; }

 private:
  const std::string *text_ = nullptr;
};

inline bool operator==(const shared_text &a, const std::string &b) { return a && *a == b; }
inline bool operator==(const shared_text &a, const char *b) { return a && *a == b; }
inline bool operator!=(const shared_text &a, const std::string &b) { return !(a == b); }
inline bool operator!=(const shared_text &a, const char *b) { return !(a == b); }

// The texts few options have: kept apart from the record, which every pass
// over the options reads, so that the record stays small.
struct option_extras {
  opt_text typestr;
  opt_text multiple_min;  // "0": no lower bound
  opt_text multiple_max;  // "0": no upper bound
  opt_text dependon;
  opt_text text_before;
  opt_text text_after;
  opt_text details;

  // Taken from a pool of slots of this size, like the records.
  static void *operator new(std::size_t size);
  static void operator delete(void *extras, std::size_t size) noexcept;
};

// The members are grouped by size, so that the record has no padding
// between them; it fills two cache lines.
struct quorrel_option {
  opt_text long_name;
  opt_text description;
  opt_text var_name;
  opt_text default_value;
  opt_text group_name;
  opt_text mode_name;
  std::unique_ptr<AcceptedValues> accepted_values;
  std::unique_ptr<option_extras> more;  // null: none of the rarer texts
  shared_text section;
  shared_text group_desc;
  shared_text mode_desc;
  shared_text section_desc;
  const char *file_name = nullptr;  // the description file's name; not owned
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

  // The rarer texts: missing when the option has no extras.
  const opt_text &typestr() const { return extras_or_none().typestr; }
  const opt_text &multiple_min() const { return extras_or_none().multiple_min; }
  const opt_text &multiple_max() const { return extras_or_none().multiple_max; }
  const opt_text &dependon() const { return extras_or_none().dependon; }
  const opt_text &text_before() const { return extras_or_none().text_before; }
  const opt_text &text_after() const { return extras_or_none().text_after; }
  const opt_text &details() const { return extras_or_none().details; }
  // The rarer texts to set, made when first asked for.
  option_extras &extras() {
    if (!more)
      more.reset(new option_extras);
    return *more;
  }

  // Records come from a pool of record-sized slots (see slot_pool.h).
  static void *operator new(std::size_t size);
  static void operator delete(void *record, std::size_t size) noexcept;

 private:
  static const option_extras NO_EXTRAS;
  const option_extras &extras_or_none() const { return more ? *more : NO_EXTRAS; }
};

// Debugging aid: "long: NAME, short: C" and "desc: TEXT".
std::ostream &operator<<(std::ostream &out, const quorrel_option &opt);
