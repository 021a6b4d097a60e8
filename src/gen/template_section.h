// A computed section as a member of a template's value type (the
// $section and $lines marks, template_reader.h): what writes the section's
// text into the file's writer, which stands at the section's column. Two
// pointers, owning nothing: the object it runs on outlives the writing of
// the template. A section left unset is a bug in the tool: writing it
// aborts.
#pragma once

#include "gen/internal_error.h"

class LineText;

class TemplateSection {
 public:
  TemplateSection() = default;

  // The member function `Member` of `object`, called as
  // (object.*Member)(writer).
  template <auto Member, typename T>
  static TemplateSection of(T &object) {
    return TemplateSection(&object, [](void *target, LineText &out) {
      (static_cast<T *>(target)->*Member)(out);
    });
  }
  // A function object, called as function(writer). Only one the caller
  // holds: a temporary would be gone by the time it is written.
  template <typename F>
  static TemplateSection of(F &function) {
    return TemplateSection(const_cast<void *>(static_cast<const void *>(&function)),
                           [](void *target, LineText &out) { (*static_cast<F *>(target))(out); });
  }

  // The free function `Function` over `input`, called as
  // Function(writer, input).
  template <auto Function, typename T>
  static TemplateSection over(const T &input) {
    return TemplateSection(const_cast<void *>(static_cast<const void *>(&input)),
                           [](void *target, LineText &out) {
                             Function(out, *static_cast<const T *>(target));
                           });
  }

  void write(LineText &out) const {
    if (!call)
      QUORREL_BUG();
    call(target, out);
  }

 private:
  using Call = void (*)(void *target, LineText &out);
  TemplateSection(void *target, Call call) : target(target), call(call) {}

  void *target = nullptr;
  Call call = nullptr;
};
