// A template written once per option, thousands of times with other values.
// For each set of flags and base indentation the template is rendered once,
// with a marker in place of every value, and cut at the markers into its
// fixed pieces; a later rendering with the same flags writes those pieces
// with the values in between, indented as the engine indents them. The
// output is the engine's, byte for byte.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

#include "gen/template_engine.h"

class FragmentCache {
 public:
  struct Var {
    const char *name;
    const std::string *value;
  };
  struct Flag {
    const char *name;
    bool value;
  };

  FragmentCache(const char *name, const char *text) : tpl(name, text) {}
  FragmentCache(const FragmentCache &) = delete;
  FragmentCache &operator=(const FragmentCache &) = delete;

  // Writes the template as CompiledTemplate::render would with these
  // bindings. A call site passes the same names in the same order every
  // time (at most 26 values and 64 flags).
  void render(std::initializer_list<Var> vars, std::initializer_list<Flag> flags, std::ostream &out,
              unsigned indent);

 private:
  struct Piece {
    std::size_t offset;  // fixed text in `text`
    std::size_t size;
    int var;          // the value written after it, -1 for none
    unsigned indent;  // the indentation of the value's later lines
  };
  struct Shape {
    unsigned long long flags;
    unsigned indent;
    bool emptied;
    bool cut;  // false: the markers could not be found; render each time
    std::string text;
    std::vector<Piece> pieces;
    unsigned uses[26];      // how many pieces each value follows
    unsigned indented = 0;  // bit i: value i is written indented somewhere
  };

  // `emptied`: lines of blanks within the fixed text are written empty.
  const Shape &shape_for(std::initializer_list<Var> vars, std::initializer_list<Flag> flags,
                         unsigned long long key, unsigned indent, bool emptied);
  void render_plain(std::initializer_list<Var> vars, std::initializer_list<Flag> flags,
                    std::ostream &out, unsigned indent) const;

  CompiledTemplate tpl;
  std::vector<Shape> shapes;
  std::size_t last = 0;  // the shape used last: options of a kind come in runs
};
