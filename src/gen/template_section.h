// A computed section as a member of a template's value type (the
// $section and $lines marks, template_reader.h): what writes the section's
// text to a stream, given the column it starts at. Two pointers, owning
// nothing: the object it runs on outlives the writing of the template. A
// section left unset is a bug in the tool: writing it aborts.
#pragma once

#include <iosfwd>

#include "gen/internal_error.h"

class TemplateSection {
 public:
  TemplateSection() = default;

  // The member function `Member` of `object`, called as
  // (object.*Member)(stream, column).
  template <auto Member, typename T>
  static TemplateSection of(T &object) {
    return TemplateSection(&object, [](void *target, std::ostream &out, unsigned column) {
      (static_cast<T *>(target)->*Member)(out, column);
    });
  }
  // A function object, called as function(stream, column). Only one the
  // caller holds: a temporary would be gone by the time it is written.
  template <typename F>
  static TemplateSection of(F &function) {
    return TemplateSection(const_cast<void *>(static_cast<const void *>(&function)),
                           [](void *target, std::ostream &out, unsigned column) {
                             (*static_cast<F *>(target))(out, column);
                           });
  }

  void write(std::ostream &out, unsigned column) const {
    if (!call)
      QUORREL_BUG();
    call(target, out, column);
  }

 private:
  using Call = void (*)(void *target, std::ostream &out, unsigned column);
  TemplateSection(void *target, Call call) : target(target), call(call) {}

  void *target = nullptr;
  Call call = nullptr;
};
