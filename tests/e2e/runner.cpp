// e2e_runner: runs the end-to-end cases of the quorrel test suite.
//
//   e2e_runner --tool PATH [--env NAME=VALUE]... [--timeout SECONDS]
//              [--case NAME] [--keep] CASEFILE...
//
// Every case runs in a fresh temporary directory that holds bin/quorrel, a
// symlink to the tool under test; bin/ is put in front of PATH, so commands
// written as "quorrel ..." see argv[0] == "quorrel".  Each command runs as
// "/bin/sh -c COMMAND" in its own process group, and its stdout, stderr and
// exit status are compared byte for byte with the text in the case file.
//
// Case file format (lines starting with ">>> " are markers, everything else
// is content belonging to the marker above it; text before the first case is
// a comment):
//
//   >>> case NAME
//   >>> file PATH [noeol]         write the content to PATH (relative)
//   >>> run COMMAND               run COMMAND; the sections below belong to it
//   >>> require COMMAND           run COMMAND; when it fails, the rest of the
//                                 case is skipped, its output given as reason
//   >>> stdin [noeol]             fed to standard input (default /dev/null)
//   >>> stdout [noeol|ignore]     expected stdout (default: empty)
//   >>> stderr [noeol|ignore]     expected stderr (default: empty)
//   >>> status N                  expected exit status (default: 0)
//
// "noeol" drops the final line feed of the content.  Blank lines are allowed
// after case, run and status markers; any other text there is an error.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// run_case copies these inherited entries into its own map and passes the result to execve, so the
// runner's own environment stays unchanged between cases.
extern char **environ;

namespace {

// Prefix for the runner's messages on standard error; main replaces it with argv[0] when that is
// present and not empty.
const char *g_prog = "e2e_runner";

// ---------------------------------------------------------------------------
// Case model

struct Expect {
    // Set once the section appears, so that a second one for the same run is rejected. The
    // comparison does not look at it: without a section, text stays empty and the command must
    // print nothing.
    bool given = false;
    // Turns off the comparison for this stream; text then stays empty, because the parser accepts
    // only blank lines after the marker.
    bool ignore = false;
    std::string text;
};

// One action of a case, in file order. File steps use arg and content; the stdin, output and
// status fields are filled only for Run steps, since cur_run refuses those sections after the
// other kinds.
struct Step {
    enum Kind { File, Run, Require } kind = Run;
    int line = 0;
    std::string arg;  // file path or command
    std::string content;  // file content
    // Tells an empty stdin section, which gives the command a pipe that is closed at once, from no
    // section at all, which gives it /dev/null.
    bool has_stdin = false;
    std::string stdin_text;
    Expect out, err;
    // Serves only to detect a repeated status marker; the expected status is 0 unless one sets it.
    bool has_status = false;
    int status = 0;
};

struct Case {
    std::string name;
    // Path as given on the command line; together with a step's line it forms the FILE:LINE shown
    // in failure reports.
    std::string file;
    int line = 0;
    std::vector<Step> steps;
};

// Thrown by parse_case_file with a complete message that already names the file; main catches it,
// prints it and exits with 1.
struct ParseError {
    std::string msg;
};

// Carriage returns count as white space here, so marker words and their arguments read the same
// from a file with CRLF line ends. Content lines do not pass through this function and keep
// theirs.
std::string trim(const std::string &s) {
    const char *ws = " \t\r";
    size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

bool is_blank(const std::string &s) { return trim(s).empty(); }

// Removes at most one line feed, so content ending in two of them still ends in one after "noeol".
void drop_eol(std::string &s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
}

// Splits "WORD rest" into the word and the trimmed rest.
void split_first(const std::string &s, std::string &word, std::string &rest) {
    // The first blank ends the word, and leading blanks are not skipped: "file a b" gives "file"
    // and "a b", while " file" gives an empty word, which the parser then reports as an unknown
    // marker.
    size_t sp = s.find_first_of(" \t");
    if (sp == std::string::npos) {
        word = trim(s);
        rest.clear();
    } else {
        word = s.substr(0, sp);
        rest = trim(s.substr(sp));
    }
}

// Reads the whole file and walks it line by line as a small state machine: sink says where the
// next non-marker line goes, and each marker closes the open section and picks the next sink.
// Returns at least one case, each with at least one step; a malformed file throws ParseError at
// the first problem.
std::vector<Case> parse_case_file(const std::string &path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) throw ParseError{path + ": cannot read: " + std::strerror(errno)};
    // Opening a directory for reading can succeed on some systems and fail only at the first read,
    // so it is ruled out before the stream is made.
    if (S_ISDIR(st.st_mode)) throw ParseError{path + ": cannot read: is a directory"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ParseError{path + ": cannot read: " + std::strerror(errno)};
    std::stringstream ss;
    // An empty file leaves data empty, which ends in the "no cases" error below.
    ss << in.rdbuf();
    if (in.bad()) throw ParseError{path + ": read error"};
    const std::string data = ss.str();

    std::vector<Case> cases;
    std::set<std::string> names;
    // Where content lines go: nowhere (comment or blank-only), a string, or
    // (for a "file" step) the step's content.
    enum Sink { Comment, BlankOnly, Text } sink = Comment;
    // Points into the last step of the last case while sink is Text. Appending to cases or steps
    // may move that string, so it must be set again after each push_back and not used across one.
    std::string *text = nullptr;
    std::string blank_what;  // for the error message in BlankOnly state
    // Options of the open content section, applied when it closes.
    bool pending_noeol = false;

    // Applies "noeol" only when the whole section has been read, as the last line is not known
    // earlier. Must run before a new case or step is appended, while text still points to the
    // section's string.
    auto close_section = [&]() {
        if (sink == Text && pending_noeol) drop_eol(*text);
        pending_noeol = false;
    };
    auto err = [&](int line, const std::string &m) {
        return ParseError{path + ":" + std::to_string(line) + ": " + m};
    };
    auto cur_run = [&](int line, const std::string &what) -> Step & {
        // Only the newest step may receive sections, so a stdin, stdout, stderr or status marker
        // after a file or require step is an error, even if a run came before it.
        if (cases.empty() || cases.back().steps.empty() ||
            cases.back().steps.back().kind != Step::Run)
            throw err(line, "'" + what + "' section before any run in this case");
        return cases.back().steps.back();
    };

    size_t pos = 0;
    int lineno = 0;
    // Each turn takes one line including its line feed; a last line without one is taken as it is,
    // so pos always moves forward.
    while (pos < data.size()) {
        size_t nl = data.find('\n', pos);
        size_t end = nl == std::string::npos ? data.size() : nl + 1;
        std::string raw = data.substr(pos, end - pos);
        pos = end;
        ++lineno;
        // raw keeps the line feed and is what content receives, byte for byte; line is the copy
        // without it that the marker tests use.
        std::string line = raw;
        drop_eol(line);

        // Within a case, three such characters at the start of a line are enough to make it a
        // marker, so a content line cannot begin with them: ">>>x" is reported as malformed rather
        // than stored.
        const bool marker = line.compare(0, 3, ">>>") == 0;
        if (sink == Comment) {
            // Only "case" may start the first case; other markers here are
            // almost certainly a mistake rather than a comment.
            if (!marker || line.compare(0, 4, ">>> ") != 0) continue;
            std::string word, rest;
            split_first(line.substr(4), word, rest);
            if (word != "case") throw err(lineno, "'" + word + "' before the first '>>> case'");
        } else if (!marker) {
            // Blank lines inside a content section are content too and count in the comparison.
            if (sink == Text) {
                text->append(raw);
            } else if (!is_blank(line)) {
                throw err(lineno, "text after '" + blank_what +
                                      "' (missing '>>> stdout' or similar?)");
            }
            continue;
        }
        if (line.size() < 4 || line[3] != ' ')
            throw err(lineno, "malformed marker (expected '>>> KEYWORD'): " + line);

        std::string word, rest;
        split_first(line.substr(4), word, rest);
        // Has to come before the branches below, which change sink, text and pending_noeol for the
        // new section.
        close_section();

        if (word == "case") {
            if (rest.empty()) throw err(lineno, "missing case name");
            // A case is checked for steps when the next one starts; the last case gets the same
            // check after the loop.
            if (!cases.empty() && cases.back().steps.empty())
                throw err(cases.back().line, "case '" + cases.back().name + "' has no steps");
            // Names are unique within one file only. The same name may occur in two files, and
            // --case then selects both.
            if (!names.insert(rest).second)
                throw err(lineno, "duplicate case name '" + rest + "'");
            cases.push_back(Case{rest, path, lineno, {}});
            sink = BlankOnly;
            blank_what = ">>> case";
        } else if (word == "file") {
            std::string p = rest;
            bool noeol = false;
            // Only a last word that is exactly "noeol" is an option, so paths may contain spaces:
            // "my file.txt noeol" writes "my file.txt", and "my file.txt" alone is taken whole. A
            // lone "noeol" has no blank before it and is a path.
            size_t sp = p.find_last_of(" \t");
            if (sp != std::string::npos && p.substr(sp + 1) == "noeol") {
                noeol = true;
                p = trim(p.substr(0, sp));
            }
            if (p.empty()) throw err(lineno, "missing path after 'file'");
            if (p[0] == '/') throw err(lineno, "file path must be relative: " + p);
            std::string comp;
            std::stringstream ps(p);
            // Compares whole path components, so "a/../b" is refused while "a..b" is a valid name.
            while (std::getline(ps, comp, '/'))
                if (comp == "..") throw err(lineno, "file path must stay inside the case dir: " + p);
            Step st;
            st.kind = Step::File;
            st.line = lineno;
            st.arg = p;
            cases.back().steps.push_back(st);
            sink = Text;
            // Taken from the stored step rather than from the local st, which was copied by the
            // push_back.
            text = &cases.back().steps.back().content;
            pending_noeol = noeol;
        } else if (word == "run" || word == "require") {
            if (rest.empty()) throw err(lineno, "missing command after '" + word + "'");
            Step st;
            st.kind = word == "run" ? Step::Run : Step::Require;
            st.line = lineno;
            st.arg = rest;
            cases.back().steps.push_back(st);
            sink = BlankOnly;
            blank_what = ">>> " + word;
        } else if (word == "stdin") {
            Step &st = cur_run(lineno, word);
            if (st.has_stdin) throw err(lineno, "second 'stdin' section for this run");
            if (!rest.empty() && rest != "noeol")
                throw err(lineno, "unknown option '" + rest + "' for 'stdin' (only 'noeol')");
            st.has_stdin = true;
            sink = Text;
            text = &st.stdin_text;
            pending_noeol = rest == "noeol";
        } else if (word == "stdout" || word == "stderr") {
            Step &st = cur_run(lineno, word);
            Expect &ex = word == "stdout" ? st.out : st.err;
            if (ex.given) throw err(lineno, "second '" + word + "' section for this run");
            if (!rest.empty() && rest != "noeol" && rest != "ignore")
                throw err(lineno, "unknown option '" + rest + "' for '" + word +
                                      "' (only 'noeol' or 'ignore')");
            ex.given = true;
            ex.ignore = rest == "ignore";
            if (ex.ignore) {
                sink = BlankOnly;
                blank_what = ">>> " + word + " ignore";
            } else {
                sink = Text;
                // ex refers to a step inside cases, so the pointer stays valid until a later
                // marker appends a step or case.
                text = &ex.text;
                pending_noeol = rest == "noeol";
            }
        } else if (word == "status") {
            Step &st = cur_run(lineno, word);
            if (st.has_status) throw err(lineno, "second 'status' for this run");
            char *endp = nullptr;
            // strtol reports overflow only through errno and does not clear it on success, so an
            // old value would make a good number look bad.
            errno = 0;
            long v = rest.empty() ? -1 : std::strtol(rest.c_str(), &endp, 10);
            // The test for an empty rest must stay first: strtol was not called then and endp is
            // still null. "12x" fails because endp stops at the "x"; 256 fails because an exit
            // status has only eight bits.
            if (rest.empty() || errno || *endp || v < 0 || v > 255)
                throw err(lineno, "'status' needs a number from 0 to 255, got '" + rest + "'");
            st.has_status = true;
            st.status = static_cast<int>(v);
            sink = BlankOnly;
            blank_what = ">>> status";
        } else {
            throw err(lineno, "unknown marker '" + word + "'");
        }
    }
    close_section();
    if (cases.empty()) throw ParseError{path + ": no cases"};
    if (cases.back().steps.empty())
        throw err(cases.back().line, "case '" + cases.back().name + "' has no steps");
    return cases;
}

// ---------------------------------------------------------------------------
// Process handling

int g_sigchld_pipe[2] = {-1, -1};
// Process group of the running command, or 0 when there is none. Set and cleared by run_shell and
// read by on_fatal, hence a type that a signal handler may access.
volatile sig_atomic_t g_child_pgid = 0;

// Wakes the poll in run_shell by making the pipe readable. If a child ends between the waitpid and
// the poll there, the byte is already waiting and poll returns at once. The pipe does not block,
// and a byte lost to a full pipe does no harm since the pipe is readable anyway. errno is restored
// because the interrupted code may be about to read it.
void on_sigchld(int) {
    int saved = errno;
    char c = 0;
    ssize_t r = write(g_sigchld_pipe[1], &c, 1);
    (void)r;
    errno = saved;
}

// The command has its own process group, so a Ctrl-C at the terminal reaches only the runner; the
// handler passes the end on to that group. It then raises the signal again with the default
// action, so the runner's parent sees it killed by that signal.
void on_fatal(int sig) {
    // The test matters: with 0, kill would address the runner's own process group.
    if (g_child_pgid > 0) kill(-g_child_pgid, SIGKILL);
    signal(sig, SIG_DFL);
    raise(sig);
}

void set_nonblock(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Uses the monotonic clock, so setting the system time does not shorten or stretch a command's
// timeout.
double now_seconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Check spawn_failed and timed_out before wstatus. After a failed start wstatus is still 0, which
// would read as a successful exit, and err holds the runner's message instead of the command's
// output.
struct Result {
    std::string out, err;
    bool timed_out = false;
    bool spawn_failed = false;
    int wstatus = 0;
};

// Runs "/bin/sh -c cmd" in dir with the given environment, feeding it input
// (or /dev/null when input is null) and collecting both output streams.
Result run_shell(const std::string &cmd, const std::string &dir,
                 const std::vector<std::string> &env, const std::string *input,
                 double timeout) {
    Result res;
    // The -1 entries mean that there is no stdin pipe; the loops that close descriptors skip
    // negative values.
    int out_p[2], err_p[2], in_p[2] = {-1, -1};
    if (pipe(out_p) || pipe(err_p) || (input && pipe(in_p))) {
        res.spawn_failed = true;
        res.err = std::string("pipe: ") + std::strerror(errno);
        return res;
    }
    std::vector<char *> envp;
    // These pointers lead into the strings of env, which must stay unchanged until the child has
    // called execve.
    for (const std::string &e : env) envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    const char *argv[] = {"sh", "-c", cmd.c_str(), nullptr};

    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid < 0) {
        res.spawn_failed = true;
        res.err = std::string("fork: ") + std::strerror(errno);
        for (int fd : {out_p[0], out_p[1], err_p[0], err_p[1], in_p[0], in_p[1]})
            if (fd >= 0) close(fd);
        return res;
    }
    if (pid == 0) {
        // Makes the child's pid the id of a new group, so that kill(-pid) reaches the shell
        // together with the processes it starts in that group.
        setpgid(0, 0);
        // Dispositions set to "ignore" survive exec; give the command a clean
        // signal state whatever the runner's parent did.
        for (int s = 1; s < NSIG; ++s)
            if (s != SIGKILL && s != SIGSTOP) signal(s, SIG_DFL);
        // The mask of blocked signals survives exec as well, so resetting the dispositions alone
        // would not be enough.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        int in_fd = input ? in_p[0] : open("/dev/null", O_RDONLY);
        if (in_fd < 0 || dup2(in_fd, 0) < 0 || dup2(out_p[1], 1) < 0 || dup2(err_p[1], 2) < 0)
            _exit(127);
        // Descriptors 0 to 2 now hold the copies. The child's own write end of the stdin pipe must
        // go too, or the command would keep its input open and wait forever for end of file.
        for (int fd : {out_p[0], out_p[1], err_p[0], err_p[1], in_p[0], in_p[1], in_fd})
            if (fd > 2) close(fd);
        close(g_sigchld_pipe[0]);
        close(g_sigchld_pipe[1]);
        if (chdir(dir.c_str()) != 0) {
            // Descriptor 2 is already the stderr pipe, so this message ends up in Result.err. The
            // parent sees an ordinary exit with status 127, not spawn_failed.
            dprintf(2, "e2e_runner: chdir %s: %s\n", dir.c_str(), std::strerror(errno));
            _exit(127);
        }
        execve("/bin/sh", const_cast<char *const *>(argv), envp.data());
        dprintf(2, "e2e_runner: exec /bin/sh: %s\n", std::strerror(errno));
        _exit(127);
    }
    setpgid(pid, pid);  // also done by the child; whichever runs first wins
    g_child_pgid = pid;

    // While the parent held these write ends, its reads would not see end of file after the
    // command's processes had closed theirs.
    close(out_p[1]);
    close(err_p[1]);
    int fds[3] = {out_p[0], err_p[0], -1};  // stdout, stderr, stdin
    if (input) {
        close(in_p[0]);
        fds[2] = in_p[1];
        // With nothing to send, closing the write end at once gives the command an immediate end
        // of file.
        if (input->empty()) {
            close(fds[2]);
            fds[2] = -1;
        }
    }
    // A blocking write of a large input could stop the runner while the command itself waits for
    // its full stdout pipe to be read; neither would go on.
    for (int fd : fds)
        if (fd >= 0) set_nonblock(fd);
    std::string *bufs[2] = {&res.out, &res.err};
    size_t in_off = 0;

    // One limit covers both the run of the command and the reading of what is left in its pipes
    // afterwards.
    const double deadline = now_seconds() + timeout;
    bool exited = false;
    char chunk[65536];
    // Each turn first looks for the shell's exit, then tests whether all is done or the time is
    // up, and only then sleeps in poll until a pipe, a child's exit or the deadline needs
    // attention.
    for (;;) {
        if (!exited) {
            pid_t w = waitpid(pid, &res.wstatus, WNOHANG);
            if (w == pid) {
                exited = true;
                // Whatever the command left running in the background goes
                // too, so it cannot hold the output pipes open.
                kill(-pid, SIGKILL);
                // Input not yet written has no use once the shell is gone.
                if (fds[2] >= 0) {
                    close(fds[2]);
                    fds[2] = -1;
                }
            }
        }
        // Exit alone is not enough: output written just before it may still be in the pipes, so
        // both must reach end of file first.
        if (exited && fds[0] < 0 && fds[1] < 0) break;

        double left = deadline - now_seconds();
        // Can be reached with the shell already gone, when a process that left the group still
        // holds an output pipe. That counts as a timeout as well.
        if (left <= 0) {
            res.timed_out = true;
            kill(-pid, SIGKILL);
            // After an earlier successful waitpid there is no child left to wait for, and wstatus
            // keeps the status already collected.
            if (!exited) waitpid(pid, &res.wstatus, 0);
            break;
        }
        // Room for the three command pipes and the SIGCHLD pipe. Closed pipes are left out, so idx
        // maps each poll slot back to its index in fds, with 3 for the SIGCHLD pipe.
        pollfd pfd[4];
        int n = 0;
        int idx[4];
        for (int i = 0; i < 3; ++i) {
            if (fds[i] < 0) continue;
            pfd[n].fd = fds[i];
            pfd[n].events = i == 2 ? POLLOUT : POLLIN;
            pfd[n].revents = 0;
            idx[n++] = i;
        }
        pfd[n].fd = g_sigchld_pipe[0];
        pfd[n].events = POLLIN;
        pfd[n].revents = 0;
        idx[n++] = 3;
        // Adding one rounds up: with 0.0004 s left the product is cut to 0, and poll(0) would spin
        // until the deadline; this waits 1 ms instead.
        int ms = static_cast<int>(left * 1000) + 1;
        int r = poll(pfd, n, ms);
        if (r < 0) {
            // The usual cause is SIGCHLD itself; going round again lets waitpid collect the child.
            if (errno == EINTR) continue;
            res.timed_out = true;  // should not happen; do not hang
            kill(-pid, SIGKILL);
            if (!exited) waitpid(pid, &res.wstatus, 0);
            break;
        }
        for (int k = 0; k < n; ++k) {
            // Accepts whatever event came, not just the requested ones: a closed pipe may report
            // only POLLHUP or POLLERR, and the read or write below then finds the end or the
            // error.
            if (!pfd[k].revents) continue;
            int i = idx[k];
            if (i == 3) {
                // Empties the pipe until read would block, so one exit does not wake poll again
                // and again. The bytes carry no meaning.
                while (read(g_sigchld_pipe[0], chunk, sizeof chunk) > 0) {
                }
            } else if (i == 2) {
                // A write may take only part of the input. If 4096 of 10000 bytes are accepted,
                // in_off becomes 4096 and the next turn sends from there.
                ssize_t w = write(fds[2], input->data() + in_off, input->size() - in_off);
                if (w > 0) in_off += static_cast<size_t>(w);
                if ((w < 0 && errno != EAGAIN && errno != EINTR) || in_off == input->size()) {
                    close(fds[2]);  // done, or the command stopped reading
                    fds[2] = -1;
                }
            } else {
                ssize_t got = read(fds[i], chunk, sizeof chunk);
                if (got > 0) {
                    bufs[i]->append(chunk, static_cast<size_t>(got));
                } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                    close(fds[i]);
                    fds[i] = -1;
                }
            }
        }
    }
    // After a timeout some pipes may still be open here; in the normal case the loop has closed
    // them all.
    for (int fd : fds)
        if (fd >= 0) close(fd);
    // From here on the group id may be reused by the system, so on_fatal must no longer kill it.
    g_child_pgid = 0;
    return res;
}

// ---------------------------------------------------------------------------
// File system helpers

bool write_file(const std::string &path, const std::string &data, std::string &why) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    f << data;
    // Buffered data may reach the file only on close, so an error such as a full disk can show up
    // first in the test after it.
    f.close();
    if (!f) {
        why = "write error";
        return false;
    }
    return true;
}

// Creates each directory that a slash in rel ends: "a/b/c.txt" makes root/a and then root/a/b, and
// leaves the last part to write_file. An existing name is accepted, so steps can share
// directories; if it is a plain file, the next mkdir or the write reports the error.
bool make_parents(const std::string &root, const std::string &rel, std::string &why) {
    size_t p = 0;
    while ((p = rel.find('/', p)) != std::string::npos) {
        std::string d = root + "/" + rel.substr(0, p);
        if (mkdir(d.c_str(), 0777) != 0 && errno != EEXIST) {
            why = d + ": " + std::strerror(errno);
            return false;
        }
        ++p;
    }
    return true;
}

// rm -rf that copes with directories the commands made unreadable.
bool remove_tree(const std::string &p) {
    struct stat st;
    // lstat does not follow links, so bin/quorrel is removed as a link and the tool it points to
    // is left alone. Something already gone counts as removed.
    if (lstat(p.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return unlink(p.c_str()) == 0;
    chmod(p.c_str(), 0700);
    bool ok = true;
    if (DIR *d = opendir(p.c_str())) {
        // The names are collected first and the directory closed before the recursion, so entries
        // are not deleted under a running readdir and deep trees do not pile up open descriptors.
        std::vector<std::string> names;
        while (dirent *e = readdir(d))
            if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
                names.push_back(e->d_name);
        closedir(d);
        // The call stands before "&& ok" on purpose: in the other order, one failure would make
        // the remaining entries be skipped.
        for (const std::string &n : names) ok = remove_tree(p + "/" + n) && ok;
    }
    return rmdir(p.c_str()) == 0 && ok;
}

// Creates a new directory below TMPDIR, or /tmp if that is unset or empty, and returns its path,
// or an empty string on failure. Up to 40 bytes of the case name go into it for recognition, with
// other characters replaced: "a b/c" becomes "a_b_c".
std::string make_case_dir(const std::string &name) {
    const char *t = std::getenv("TMPDIR");
    std::string base = t && *t ? t : "/tmp";
    std::string tag;
    for (char c : name) {
        if (tag.size() >= 40) break;
        // The cast is needed because isalnum is undefined for negative char values, which bytes
        // above 127 can be.
        tag += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    }
    std::string tmpl = base + "/quorrel-e2e-" + tag + "-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a null
    // byte.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return "";
    return buf.data();
}

// ---------------------------------------------------------------------------
// Reporting

struct Options {
    std::string tool;
    // Kept in command-line order; when a name is given twice, the later value wins in run_case.
    std::vector<std::pair<std::string, std::string>> env;
    // Seconds allowed for each single command, not for a whole case.
    double timeout = 120;
    std::vector<std::string> only;
    bool keep = false;
    std::vector<std::string> files;
};

// Limit for one call of print_limited, so one huge output does not bury the other results.
const size_t kMaxDiffLines = 100;

std::string describe_wait(int ws) {
    if (WIFEXITED(ws)) {
        int s = WEXITSTATUS(ws);
        std::string d = std::to_string(s);
        // The shell reports a child killed by signal N as 128+N.
        if (s > 128 && s < 128 + NSIG)
            d += " (128+" + std::to_string(s - 128) + ": " + strsignal(s - 128) + "?)";
        return d;
    }
    if (WIFSIGNALED(ws))
        return "killed by signal " + std::to_string(WTERMSIG(ws)) + " (" +
               strsignal(WTERMSIG(ws)) + ")";
    return "unknown wait status " + std::to_string(ws);
}

void print_limited(const std::string &text, const std::string &where) {
    size_t lines = 0, p = 0;
    // Copies whole lines up to the limit and ends an unfinished last line, so the next report
    // starts on a line of its own. Of 250 lines, 100 are printed and the note counts 150 more.
    while (p < text.size() && lines < kMaxDiffLines) {
        size_t nl = text.find('\n', p);
        size_t e = nl == std::string::npos ? text.size() : nl + 1;
        std::cout.write(text.data() + p, static_cast<std::streamsize>(e - p));
        if (nl == std::string::npos) std::cout << '\n';
        p = e;
        ++lines;
    }
    if (p < text.size()) {
        size_t rest = 0;
        for (size_t i = p; i < text.size(); ++i) rest += text[i] == '\n';
        std::cout << "... (" << rest << " more lines; see " << where << ")\n";
    }
}

// Shows expected vs actual for one stream; the two texts are also left in
// the (kept) case dir.
void show_diff(const std::string &stream, const std::string &expected, const std::string &actual,
               const std::string &dir, const std::vector<std::string> &env) {
    // Plain names suffice for the diff command because run_shell changes into dir first.
    std::string ef = "e2e-expected." + stream, af = "e2e-actual." + stream, why;
    bool saved = write_file(dir + "/" + ef, expected, why) && write_file(dir + "/" + af, actual, why);
    std::cout << "  " << stream << " differs (expected " << expected.size() << " bytes, got "
              << actual.size() << "):\n";
    if (saved) {
        Result d = run_shell("diff -u -a --label expected --label actual " + ef + " " + af, dir,
                             env, nullptr, 60);
        // diff exits with 1 when it found differences; 0 or a higher number gives nothing to show.
        // A failed start leaves wstatus at 0 and so also falls through to the plain listing.
        if (!d.timed_out && WIFEXITED(d.wstatus) && WEXITSTATUS(d.wstatus) == 1) {
            print_limited(d.out, dir + "/" + af);
            return;
        }
    }
    // No usable diff: show both texts.
    std::cout << "--- expected\n";
    print_limited(expected, saved ? dir + "/" + ef : "the case file");
    std::cout << "+++ actual\n";
    print_limited(actual, saved ? dir + "/" + af : "the case dir");
}

// ---------------------------------------------------------------------------
// Running a case

enum class Outcome { Passed, Failed, Skipped };

// Runs the steps in order in one directory, so files made by a step are there for the later ones.
// The first failed step ends the case, and its directory is kept for inspection; a failed require
// ends it too, but as skipped.
Outcome run_case(const Case &c, const Options &opt) {
    std::string dir = make_case_dir(c.name);
    if (dir.empty()) {
        std::cout << "FAIL: " << c.name << "\n  cannot create a temporary directory: "
                  << std::strerror(errno) << "\n";
        return Outcome::Failed;
    }
    std::string bin = dir + "/bin";
    // The link target must be absolute, as a relative one would be resolved from bin/; main has
    // made it so with realpath.
    if (mkdir(bin.c_str(), 0777) != 0 || symlink(opt.tool.c_str(), (bin + "/quorrel").c_str()) != 0) {
        std::cout << "FAIL: " << c.name << "\n  cannot set up " << bin << ": "
                  << std::strerror(errno) << "\n  case dir kept: " << dir << "\n";
        return Outcome::Failed;
    }

    // Environment: inherited, with a fixed locale and without variables that
    // change how option parsers behave, then --env, then bin/ first in PATH.
    std::map<std::string, std::string> envmap;
    // The map leaves one value per name, which the later changes can replace or erase. Entries
    // without "=" are dropped.
    for (char **e = environ; *e; ++e) {
        const char *eq = std::strchr(*e, '=');
        if (eq) envmap[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    envmap["LC_ALL"] = "C";
    envmap.erase("POSIXLY_CORRECT");
    // Applied after the fixed settings, so --env can override LC_ALL or bring POSIXLY_CORRECT
    // back.
    for (const auto &kv : opt.env) envmap[kv.first] = kv.second;
    // Looked up after --env, so a PATH given there is kept behind bin/: PATH=/x becomes BIN:/x,
    // and the tool under test is still found first.
    auto path_it = envmap.find("PATH");
    envmap["PATH"] = bin + ":" + (path_it != envmap.end() ? path_it->second : "/usr/bin:/bin");
    std::vector<std::string> env;
    for (const auto &kv : envmap) env.push_back(kv.first + "=" + kv.second);

    bool ok = true;
    std::string skip_reason;
    for (const Step &st : c.steps) {
        std::string where = c.file + ":" + std::to_string(st.line);
        if (st.kind == Step::File) {
            std::string why;
            // The file is written only if its directories could be made; why then holds the reason
            // from whichever call failed.
            if (!make_parents(dir, st.arg, why) || !write_file(dir + "/" + st.arg, st.content, why)) {
                std::cout << "FAIL: " << c.name << "\n  at " << where << ": file " << st.arg
                          << ": " << why << "\n";
                ok = false;
                break;
            }
            continue;
        }
        Result r = run_shell(st.arg, dir, env, st.has_stdin ? &st.stdin_text : nullptr, opt.timeout);
        if (st.kind == Step::Require) {
            // Whatever is not a plain exit with 0 means skip, including a timeout or a failed
            // start. ok stays true, so a missing requirement does not count as a failure.
            if (!r.spawn_failed && !r.timed_out && WIFEXITED(r.wstatus) && WEXITSTATUS(r.wstatus) == 0)
                continue;
            // The first line the command wrote is the reason.
            const std::string said = r.out + r.err;
            skip_reason = trim(said.substr(0, said.find('\n')));
            if (skip_reason.empty()) skip_reason = "'" + st.arg + "' failed";
            break;
        }
        bool out_bad = !st.out.ignore && r.out != st.out.text;
        bool err_bad = !st.err.ignore && r.err != st.err.text;
        bool status_bad;
        std::string status_msg;
        // The two runner-side failures are tested before wstatus, which does not hold a meaningful
        // exit status for them.
        if (r.spawn_failed) {
            status_bad = true;
            status_msg = "  could not start the command: " + r.err + "\n";
        } else if (r.timed_out) {
            status_bad = true;
            char secs[32];
            std::snprintf(secs, sizeof secs, "%g", opt.timeout);
            status_msg = std::string("  timed out after ") + secs + " s (process group killed)\n";
        } else if (!WIFEXITED(r.wstatus) || WEXITSTATUS(r.wstatus) != st.status) {
            status_bad = true;
            status_msg = "  status differs: expected " + std::to_string(st.status) + ", got " +
                         describe_wait(r.wstatus) + "\n";
        } else {
            status_bad = false;
        }
        if (!out_bad && !err_bad && !status_bad) continue;

        std::cout << "FAIL: " << c.name << "\n  at " << where << ": run " << st.arg << "\n";
        // The output is incomplete in this case, so no diff is shown; what was collected is saved
        // beside the other files, and a failure to save it is ignored.
        if (r.timed_out || r.spawn_failed) {
            std::cout << status_msg;
            std::string why;
            write_file(dir + "/e2e-partial.stdout", r.out, why);
            write_file(dir + "/e2e-partial.stderr", r.err, why);
        } else {
            if (out_bad) show_diff("stdout", st.out.text, r.out, dir, env);
            if (err_bad) show_diff("stderr", st.err.text, r.err, dir, env);
            std::cout << status_msg;
        }
        ok = false;
        break;
    }
    if (ok && !opt.keep) {
        if (!remove_tree(dir)) std::cerr << g_prog << ": warning: could not remove " << dir << "\n";
        if (!skip_reason.empty())
            std::cout << "SKIP: " << c.name << " (" << skip_reason << ")\n";
        else
            std::cout << "PASS: " << c.name << "\n";
    } else if (ok) {
        std::cout << "PASS: " << c.name << " (case dir kept: " << dir << ")\n";
    } else {
        std::cout << "  case dir kept: " << dir << "\n";
    }
    // Makes each result visible as soon as its case ends, even when the output goes to a pipe or a
    // file.
    std::cout.flush();
    if (!ok) return Outcome::Failed;
    return skip_reason.empty() ? Outcome::Passed : Outcome::Skipped;
}

[[noreturn]] void usage_error(const std::string &msg) {
    std::cerr << g_prog << ": " << msg << "\n"
              << "usage: " << g_prog
              << " --tool PATH [--env NAME=VALUE]... [--timeout SECONDS] [--case NAME]..."
                 " [--keep] CASEFILE...\n";
    // Usage errors exit with 2, while failed cases and problems with the tool or the case files
    // give 1.
    std::exit(2);
}

// Options and case files may be mixed until "--", after which everything is a file. A value may
// follow its option as the next word or after "="; usage_error ends the program on bad input, so a
// returned Options has a tool, at least one file and a positive timeout.
Options parse_args(int argc, char **argv) {
    Options o;
    bool no_more_opts = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A lone "-" and an empty word are taken as file names.
        if (no_more_opts || a.empty() || a[0] != '-' || a == "-") {
            o.files.push_back(a);
            continue;
        }
        if (a == "--") {
            no_more_opts = true;
            continue;
        }
        if (a == "--keep") {
            o.keep = true;
            continue;
        }
        std::string name = a, val;
        size_t eq = a.find('=');
        bool has_val = false;
        // Only the first "=" separates the option: "--env=A=B" gives the name "--env" and the
        // value "A=B", which is split again below.
        if (a.compare(0, 2, "--") == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            val = a.substr(eq + 1);
            has_val = true;
        }
        // Checked before a value is fetched, so an unknown option is reported as such even as the
        // last word. "--keep=1" ends here too, as --keep takes no value.
        if (name != "--tool" && name != "--env" && name != "--timeout" && name != "--case")
            usage_error("unknown option '" + a + "'");
        if (!has_val) {
            if (i + 1 >= argc) usage_error("option '" + name + "' needs a value");
            val = argv[++i];
        }
        if (name == "--tool") {
            o.tool = val;
        } else if (name == "--env") {
            size_t e = val.find('=');
            // The name must not be empty, but the value may be: "A=" sets A to an empty string.
            if (e == std::string::npos || e == 0) usage_error("--env needs NAME=VALUE, got '" + val + "'");
            o.env.emplace_back(val.substr(0, e), val.substr(e + 1));
        } else if (name == "--timeout") {
            char *endp = nullptr;
            o.timeout = std::strtod(val.c_str(), &endp);
            // Written as a negation so that NaN, for which every comparison is false, is refused
            // along with zero and negative numbers.
            if (val.empty() || *endp || !(o.timeout > 0)) usage_error("bad --timeout '" + val + "'");
        } else {
            o.only.push_back(val);
        }
    }
    if (o.tool.empty()) usage_error("missing --tool");
    if (o.files.empty()) usage_error("no case files given");
    return o;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 0 && argv[0] && *argv[0]) g_prog = argv[0];
    Options opt = parse_args(argc, argv);

    // Commands run in other directories, so the path is made absolute here. realpath returns null
    // for a path it cannot resolve, and that is tested before access uses it.
    char *real = realpath(opt.tool.c_str(), nullptr);
    if (!real || access(real, X_OK) != 0) {
        std::cerr << g_prog << ": tool '" << opt.tool << "' is not an executable file"
                  << (real ? "" : std::string(": ") + std::strerror(errno)) << "\n";
        return 1;
    }
    opt.tool = real;
    // realpath allocated the buffer; opt.tool holds its own copy by now.
    std::free(real);

    // All files are parsed before the first case runs, so an error in the last one stops the
    // runner before it has started anything.
    std::vector<Case> cases;
    try {
        for (const std::string &f : opt.files) {
            std::vector<Case> more = parse_case_file(f);
            cases.insert(cases.end(), more.begin(), more.end());
        }
    } catch (const ParseError &e) {
        std::cerr << g_prog << ": " << e.msg << "\n";
        return 1;
    }
    if (!opt.only.empty()) {
        std::vector<Case> picked;
        // Selected cases run in the order of the --case options, not in file order, and a name
        // given twice runs twice. An unknown name is an error, so a typing mistake does not pass
        // as an empty run.
        for (const std::string &n : opt.only) {
            bool found = false;
            for (const Case &c : cases)
                if (c.name == n) {
                    picked.push_back(c);
                    found = true;
                }
            if (!found) {
                std::cerr << g_prog << ": no case named '" << n << "'\n";
                return 1;
            }
        }
        cases = picked;
    }

    // Must exist before the SIGCHLD handler is installed, because the handler writes to it.
    if (pipe(g_sigchld_pipe) != 0) {
        std::cerr << g_prog << ": pipe: " << std::strerror(errno) << "\n";
        return 1;
    }
    for (int fd : g_sigchld_pipe) {
        // Both ends need this: the handler must not block on a full pipe, and run_shell empties
        // the pipe by reading until nothing is left.
        set_nonblock(fd);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_sigchld;
    // Stopped children cause no signal; only their end matters to run_shell.
    sa.sa_flags = SA_NOCLDSTOP;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGCHLD, &sa, nullptr);
    // Writing input to a command that has closed its stdin then fails with EPIPE, which run_shell
    // handles, instead of killing the runner. The child restores the default before exec.
    signal(SIGPIPE, SIG_IGN);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) signal(s, on_fatal);

    int passed = 0, failed = 0, skipped = 0;
    for (const Case &c : cases) {
        const Outcome outcome = run_case(c, opt);
        (outcome == Outcome::Passed ? passed : outcome == Outcome::Failed ? failed : skipped)++;
    }
    std::cout << passed << " passed, " << failed << " failed";
    if (skipped) std::cout << ", " << skipped << " skipped";
    std::cout << "\n";
    // Skipped cases do not affect the exit status.
    return failed ? 1 : 0;
}
