// The bash completion script: the option tables as bash arrays, then a fixed
// function body that reads the words before the cursor and offers what may
// follow. Word lists are never expanded by the shell (no compgen -W): every
// candidate is compared with the typed prefix as a literal string, and
// inserted quoted so that it reaches the program as that one word.
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "docs/completion_facts.h"
#include "docs/completion_scripts.h"

namespace {

// The function body, in parts. They read the tables written before them:
// longs, shorts, uses (n none, r required, o optional), offers (n nothing,
// f files, d directories, v values, e files by ending), again (1 for
// options that may repeat), values with vfirst and vcount per option,
// endings (when an option offers files by ending) and unnamed (f, d, or
// empty when none are accepted).
//
// The words up to the cursor, as typed.
const char *const bash_words = R"BODY(
  # The words up to the cursor; "--name=value" is one word again where the
  # shell split it at '='.
  local -a words=()
  local i j m k w c name cur rl strip=0 joined=0
  for ((i = 0; i <= COMP_CWORD && i < ${#COMP_WORDS[@]}; i++)); do
    w=${COMP_WORDS[i]}
    joined=0
    if ((${#words[@]} > 1)) && [[ $w == = && ${words[${#words[@]}-1]} == --* && ${words[${#words[@]}-1]} != *=* ]]; then
      words[${#words[@]}-1]+='='
      joined=1
      if ((i < COMP_CWORD)); then
        ((i++))
        words[${#words[@]}-1]+=${COMP_WORDS[i]}
        ((i == COMP_CWORD)) && joined=2
      fi
    else
      words+=("$w")
    fi
  done
  cur=${words[${#words[@]}-1]}
  rl=${COMP_WORDS[COMP_CWORD]}
  ((joined == 1)) && rl=
  strip=$((${#cur} - ${#rl}))
)BODY";

// Where a name or value needs quoting: every word as the program gets it
// (quotes and backslashes taken away), and where in the word at the cursor
// the part the shell replaces begins (lstart, counted in the word as the
// program gets it) and inside which quote (qstate: ', " or none).
const char *const bash_unquote = R"BODY(
  local t q ql lstart=-1 qstate= last=$((${#words[@]} - 1))
  for ((i = 0; i <= last; i++)); do
    w=${words[i]} t= q= ql=0
    for ((j = 0; j < ${#w}; j++)); do
      ((i == last && j == strip)) && lstart=${#t}
      c=${w:j:1}
      if [[ $q == "'" ]]; then
        if [[ $c == "'" ]]; then q=; else t+=$c; fi
      elif [[ $c == '\' ]]; then
        ((j + 1 < ${#w})) || break
        ((j++))
        [[ $q == '"' && ${w:j:1} != [\$\`\"\\] ]] && t+=$c
        t+=${w:j:1}
      elif [[ $c == '"' ]]; then
        if [[ -n $q ]]; then q=; else q=$c ql=${#t}; fi
      elif [[ $c == "'" && -z $q ]]; then
        q=$c ql=${#t}
      else
        t+=$c
      fi
    done
    words[i]=$t
  done
  ((lstart < 0)) && lstart=${#t}
  # Under an open quote the shell replaces what follows the quote.
  [[ -n $q ]] && lstart=$ql qstate=$q
  cur=$t
)BODY";

// Finds what may follow the words (as the parts above leave them): out holds
// each candidate as the whole word.
const char *const bash_candidates = R"BODY(
  # Which options the earlier words gave, and whether the word at the cursor
  # is the argument of one of them.
  local -a given=()
  local pending=-1 ended=0 n=${#words[@]}
  for ((i = 1; i < n - 1; i++)); do
    w=${words[i]}
    if ((pending >= 0)); then
      pending=-1
    elif ((ended)) || [[ $w != -?* ]]; then
      :
    elif [[ $w == -- ]]; then
      ended=1
    elif [[ $w == --* ]]; then
      name=${w#--}
      name=${name%%=*}
      k=-1
      for ((j = 0; j < ${#longs[@]}; j++)); do
        if [[ ${longs[j]} == "$name" ]]; then k=$j; break; fi
        if [[ ${longs[j]} == "$name"* ]]; then
          if ((k == -1)); then k=$j; else k=-2; fi
        fi
      done
      if ((k >= 0)); then
        given[k]=1
        [[ ${uses[k]} == r && $w != *=* ]] && pending=$k
      fi
    else
      for ((j = 1; j < ${#w}; j++)); do
        c=${w:j:1}
        k=-1
        for ((m = 0; m < ${#shorts[@]}; m++)); do
          if [[ ${shorts[m]} == "$c" ]]; then k=$m; break; fi
        done
        ((k < 0)) && break
        given[k]=1
        if [[ ${uses[k]} != n ]]; then
          [[ ${uses[k]} == r && $((j + 1)) -eq ${#w} ]] && pending=$k
          break
        fi
      done
    fi
  done

  # The argument of which option is completed (arg), after which text
  # (prefix, kept as typed), from which typed part (text).
  local arg=-1 prefix= text=$cur offer=
  local -a out=()
  if ((pending >= 0)); then
    arg=$pending
  elif ((!ended)) && [[ $cur == --*=* ]]; then
    name=${cur#--}
    name=${name%%=*}
    k=-1
    for ((j = 0; j < ${#longs[@]}; j++)); do
      if [[ ${longs[j]} == "$name" ]]; then k=$j; break; fi
      if [[ ${longs[j]} == "$name"* ]]; then
        if ((k == -1)); then k=$j; else k=-2; fi
      fi
    done
    ((k < 0)) && return 0
    [[ ${uses[k]} == n ]] && return 0
    arg=$k
    prefix=${cur%%=*}=
    text=${cur#*=}
  elif ((!ended)) && [[ $cur == -[!-]?* ]]; then
    for ((j = 1; j < ${#cur}; j++)); do
      c=${cur:j:1}
      k=-1
      for ((m = 0; m < ${#shorts[@]}; m++)); do
        if [[ ${shorts[m]} == "$c" ]]; then k=$m; break; fi
      done
      ((k < 0)) && return 0
      if [[ ${uses[k]} != n ]]; then
        arg=$k
        prefix=${cur:0:j+1}
        text=${cur:j+1}
        break
      fi
    done
    ((arg < 0)) && return 0
  fi

  if ((arg >= 0)); then
    offer=${offers[arg]}
  elif ((!ended)) && [[ $cur == -* || ( -z $cur && -z $unnamed ) ]]; then
    for ((k = 0; k < ${#longs[@]}; k++)); do
      [[ -n ${given[k]-} && ${again[k]} == 0 ]] && continue
      if [[ $cur != --* && -n ${shorts[k]} && -${shorts[k]} == "$cur"* ]]; then
        out+=("-${shorts[k]}")
      fi
      [[ --${longs[k]} == "$cur"* ]] && out+=("--${longs[k]}")
    done
  else
    offer=$unnamed
  fi

  case $offer in
    v)
      for ((j = vfirst[arg]; j < vfirst[arg] + vcount[arg]; j++)); do
        [[ ${values[j]} == "$text"* ]] && out+=("$prefix${values[j]}")
      done
      ;;
    f) while IFS= read -r w; do out+=("$prefix$w"); done < <(compgen -f -- "$text") ;;
    d) while IFS= read -r w; do out+=("$prefix$w"); done < <(compgen -d -- "$text") ;;
)BODY";

// Folders and the files whose names end in endings[arg], when an option
// offers such files.
const char *const bash_file_endings = R"BODY(    e)
      while IFS= read -r w; do out+=("$prefix$w"); done < <(compgen -d -- "$text")
      while IFS= read -r w; do
        [[ $w == *"${endings[arg]}" && ! -d $w ]] && out+=("$prefix$w")
      done < <(compgen -f -- "$text")
      ;;
)BODY";

const char *const bash_candidates_end = R"BODY(  esac
)BODY";

// Inserts the candidates as they are, file names quoted by the shell: for
// tables of names that need no quoting and no values.
const char *const bash_insert_as_written = R"BODY(  # Values and file names are inserted quoted, as file names are.
  [[ -n $offer ]] && compopt -o filenames 2>/dev/null
  COMPREPLY=()
  for w in "${out[@]}"; do
    COMPREPLY+=("${w:strip}")
  done
  return 0
)BODY";

// Inserts names and values quoted for the quote at lstart: outside quotes a
// backslash before every character the shell would read as more than itself
// (a control character single-quoted instead); inside a single or double
// quote the quote is written again first, so that the shell replaces the one
// typed, and closed last, every character the quote would not keep written
// so that it does. File names are quoted by the shell.
const char *const bash_insert_quoted = R"BODY(  COMPREPLY=()
  if [[ -n $offer && $offer != v ]]; then
    compopt -o filenames 2>/dev/null
    for w in "${out[@]}"; do
      COMPREPLY+=("${w:lstart}")
    done
    return 0
  fi
  for w in "${out[@]}"; do
    w=${w:lstart} t=$qstate
    for ((j = 0; j < ${#w}; j++)); do
      c=${w:j:1}
      if [[ $qstate == "'" ]]; then
        [[ $c == "'" ]] && c="'\''"
      elif [[ $qstate == '"' ]]; then
        case $c in
          [\$\`\"\\]) c=\\$c ;;
          !) c='"\!"' ;;
        esac
      elif [[ $c != [[:alnum:]_./,+@%=:-] ]]; then
        if [[ $c == [[:cntrl:]] ]]; then c="'$c'"; else c=\\$c; fi
      fi
      t+=$c
    done
    COMPREPLY+=("$t$qstate")
  done
  return 0
)BODY";

// True when the text reaches the program as it is without quotes: it holds
// only ASCII letters and digits, "_./,+@%=:-" and bytes of non-ASCII
// characters.
bool needs_no_quoting(const std::string &text) {
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x80 && !std::isalnum(u) && (c == '\0' || !std::strchr("_./,+@%=:-", c)))
      return false;
  }
  return true;
}

// Writes one array as a local of the completion function. Texts from the description need quote
// set; the letters and numbers made in this file hold nothing the shell would interpret and go out
// bare. Quoting also keeps an empty item in place as '', where a bare one would vanish and shift
// the later indexes.
void write_array(std::ostream &out, const char *name, const std::vector<std::string> &items,
                 bool quote) {
  out << "  local -a " << name << "=(";
  for (std::size_t i = 0; i < items.size(); ++i)
    out << (i ? " " : "") << (quote ? bash_quoted(items[i]) : items[i]);
  out << ")\n";
}

const char *offer_letter(ArgumentOffer offer) {
  switch (offer) {
    case ArgumentOffer::files: return "f";
    case ArgumentOffer::directories: return "d";
    case ArgumentOffer::values: return "v";
    case ArgumentOffer::file_ending: return "e";
    case ArgumentOffer::nothing: break;
  }
  return "n";
}

// The script uses these letters to decide where an argument may stand. After "r" the next word is
// the argument if nothing is attached; after "o" only attached text counts; "n" lets the scan of a
// cluster go on. In "-xf", with x as n and f as r, the scan passes x, finds f at the end and takes
// the next word as its argument.
const char *use_letter(ArgumentUse use) {
  switch (use) {
    case ArgumentUse::required: return "r";
    case ArgumentUse::optional: return "o";
    case ArgumentUse::none: break;
  }
  return "n";
}

}  // namespace

std::string bash_quoted(const std::string &text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\0')
      break;
    // A quote cannot be escaped inside single quotes, so the string is closed, an escaped quote
    // added and the string reopened: it's becomes 'it'\''s'.
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

void write_bash_completion(std::ostream &out, const CompletionTarget &target) {
  const std::string function = "_quorrel_complete_" + completion_function_stem(target.command);
  std::vector<std::string> longs, shorts, uses, offers, again, values, vfirst, vcount, endings;
  bool any_ending = false;
  // Values are never inserted as file names (the shell would add a slash
  // to one that names a directory): with any, or with a name that needs
  // quoting, the script quotes what it inserts.
  bool quoting = false;
  for (const quorrel_option *opt : target.options) {
    longs.push_back(offered_long_name(*opt));
    quoting = quoting || !needs_no_quoting(longs.back()) ||
              argument_offer(*opt, target.hint_of(*opt)) == ArgumentOffer::values;
    shorts.push_back(opt->short_name ? std::string(1, opt->short_name) : "");
    quoting = quoting || !needs_no_quoting(shorts.back());
    uses.push_back(use_letter(argument_use(*opt)));
    offers.push_back(offer_letter(argument_offer(*opt, target.hint_of(*opt))));
    again.push_back(offered_again(*opt) ? "1" : "0");
    const std::vector<std::string> own = offered_values(*opt, target.hint_of(*opt));
    endings.push_back(offered_file_ending(target.hint_of(*opt)));
    any_ending =
        any_ending || argument_offer(*opt, target.hint_of(*opt)) == ArgumentOffer::file_ending;
    vfirst.push_back(std::to_string(values.size()));
    vcount.push_back(std::to_string(own.size()));
    values.insert(values.end(), own.begin(), own.end());
  }

  out << "# bash completion for " << bash_quoted(target.command)
      << ", written by quorrel from the program's option description.\n"
      << "# Load it with 'source FILE', or install it as\n"
      << "# share/bash-completion/completions/" << target.command << ".\n\n";
  out << function << "() {\n";
  write_array(out, "longs", longs, true);
  write_array(out, "shorts", shorts, true);
  write_array(out, "uses", uses, false);
  write_array(out, "offers", offers, false);
  write_array(out, "again", again, false);
  write_array(out, "vfirst", vfirst, false);
  write_array(out, "vcount", vcount, false);
  write_array(out, "values", values, true);
  if (any_ending)
    write_array(out, "endings", endings, true);
  out << "  local unnamed="
      << (target.unnamed ? offer_letter(unnamed_offer(*target.unnamed)) : "") << "\n";
  out << bash_words << (quoting ? bash_unquote : "") << bash_candidates
      << (any_ending ? bash_file_endings : "") << bash_candidates_end
      << (quoting ? bash_insert_quoted : bash_insert_as_written) << "}\n\n";
  out << "complete -F " << function << " -- " << bash_quoted(target.command) << "\n";
}
