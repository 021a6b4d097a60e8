// The options of the description in their final order. Besides the records it
// keeps an index of long names and short letters, so that asking whether a
// name is taken costs the same for the first option and the forty-thousandth.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "model/option.h"

class OptionList {
 public:
  using Records = std::deque<std::unique_ptr<quorrel_option>>;

  // Which option first matches, walking the list in order and comparing the
  // long name before the short letter: 2 long name taken, 3 letter taken, 0 free.
  int has_option(const std::string &long_name, char short_name) const;

  // Room in the name index for `count` options, so that it need not grow
  // while they are added.
  void reserve(std::size_t count) { by_long.reserve(count); }
  void push_back(std::unique_ptr<quorrel_option> opt);
  // has_option for the record's names, and when they are free push_back;
  // the record stays with the caller when taken.
  int add_if_free(std::unique_ptr<quorrel_option> &opt);
  void push_front(std::unique_ptr<quorrel_option> opt);
  const quorrel_option *find_long(const std::string &long_name) const;

  // Walks the records in order and asks for the memory of those ahead: the
  // record RECORD_AHEAD steps on, and the strings of the names of the one
  // TEXTS_AHEAD steps on (whose record has come in by then). Most passes
  // over the options look at each record briefly, and at tens of thousands
  // of options the records no longer stay in the cache from one pass to the
  // next; the strings lie where the processor would not look by itself.
  // Kept because 40000 options must cost at most 2.2 times 20000 (the
  // bench): with it 2.13 to 2.3 (the records before: 2.0 to 2.1), with plain deque
  // iteration 2.5 to 2.9.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::unique_ptr<quorrel_option>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type *;
    using reference = const value_type &;

    const_iterator(Records::const_iterator at, Records::const_iterator end) : at(at), end(end) {
      for (std::size_t i = 0; i < RECORD_AHEAD && far != end; ++i) {
        ++far;
        if (i < TEXTS_AHEAD)
          ++near;
      }
    }
    reference operator*() const { return *at; }
    pointer operator->() const { return &*at; }
    const_iterator &operator++() {
      ++at;
      if (far != end) {
        const char *record = reinterpret_cast<const char *>(far->get());
        for (std::size_t line = 0; line < sizeof(quorrel_option); line += CACHE_LINE)
          __builtin_prefetch(record + line);
        ++far;
      }
      if (near != end) {
        const quorrel_option &record = **near;
        // The characters of the names and the description, where they do
        // not fit in the string itself.
        if (record.long_name)
          __builtin_prefetch(record.long_name->data());
        if (record.var_name)
          __builtin_prefetch(record.var_name->data());
        if (record.description)
          __builtin_prefetch(record.description->data());
        ++near;
      }
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator &other) const { return at == other.at; }
    bool operator!=(const const_iterator &other) const { return at != other.at; }

   private:
    static constexpr std::size_t RECORD_AHEAD = 32;
    static constexpr std::size_t TEXTS_AHEAD = 16;
    static constexpr std::size_t CACHE_LINE = 64;
    Records::const_iterator at;
    Records::const_iterator far = at;   // the record asked for
    Records::const_iterator near = at;  // the strings of its names asked for
    Records::const_iterator end;
  };

  const_iterator begin() const { return const_iterator(records.begin(), records.end()); }
  const_iterator end() const { return const_iterator(records.end(), records.end()); }
  bool empty() const { return records.empty(); }
  std::size_t size() const { return records.size(); }
  quorrel_option &back() { return *records.back(); }
  quorrel_option &front() { return *records.front(); }
  void clear();

  // Whether some record is hidden, has details, or has details and is not
  // hidden: kept as records come, so that no walk over the list is needed.
  bool some_hidden() const { return any_hidden; }
  bool some_details() const { return any_details; }
  bool some_visible_details() const { return any_visible_details; }

 private:
  struct Entry {
    long position = 0;  // grows at the back, shrinks at the front: orders the list
    const quorrel_option *record = nullptr;
  };
  static constexpr long NONE = 0x7fffffffL;

  void index(const quorrel_option &opt, long position);
  void note_properties(const quorrel_option &opt);

  Records records;
  long first_position = 0;
  long next_position = 0;
  // The first record of each long name, keyed by a view of that name: a
  // record's long name does not change once it is in the list.
  std::unordered_map<std::string_view, Entry> by_long;
  std::array<long, 256> by_short = make_empty_short_index();
  bool any_hidden = false;
  bool any_details = false;
  bool any_visible_details = false;

  static std::array<long, 256> make_empty_short_index();
};
