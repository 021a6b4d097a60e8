#include "output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <streambuf>

#include "gen/block_sink.h"

namespace {

// The memory an output is collected in. The first block is small, so that
// a short run takes it from the heap and maps nothing; once an output has
// filled it, the buffer moves to a large block, which takes few write calls
// for large outputs and serves every later output.
using OutputBlock = OutputFiles::Block;
constexpr std::size_t FIRST_BLOCK = 64 << 10;
constexpr std::size_t LARGE_BLOCK = 1 << 20;

// A stream buffer over a file descriptor that remembers the first failed write:
// after it, the rest of the output is dropped and the stream goes bad.
class CheckedFileBuf : public BlockSink {
 public:
  void attach(int fd, OutputBlock block) {
    fd_ = fd;
    block_ = std::move(block);
    setp(block_.data.get(), block_.data.get() + block_.size);
  }
  // After the file is closed, writes fail; gives back the block.
  OutputBlock detach() {
    fd_ = -1;
    if (error_ == 0)
      error_ = EBADF;
    setp(nullptr, nullptr);
    outgrown_.data.reset();
    return std::move(block_);
  }
  // Writes out what is buffered; 0 or the error number of the failure.
  int drain() {
    write_out(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    if (block_.data)
      setp(block_.data.get(), block_.data.get() + block_.size);
    return error_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (refill() != 0)
      return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char *data, std::streamsize n) override {
    if (n > epptr() - pptr()) {
      if (refill() != 0)
        return 0;
      if (n >= epptr() - pptr()) {
        write_out(data, static_cast<std::size_t>(n));
        return error_ == 0 ? n : 0;
      }
    }
    std::memcpy(pptr(), data, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
  }
  int sync() override { return refill() == 0 ? 0 : -1; }

 private:
  // Writes out what is buffered when the block has too little room, and
  // moves from the first block to a large one (without one, it goes on in
  // the first). The first block stays until the file is closed: a writer
  // may still read what it left in its room.
  int refill() {
    if (drain() == 0 && block_.size < LARGE_BLOCK) {
      char *const large = new (std::nothrow) char[LARGE_BLOCK];
      if (large) {
        outgrown_ = std::move(block_);
        block_.data.reset(large);
        block_.size = LARGE_BLOCK;
        setp(large, large + block_.size);
      }
    }
    return error_;
  }

  void write_out(const char *data, std::size_t n) {
    if (error_ != 0)
      return;
    while (n > 0) {
      const ssize_t written = ::write(fd_, data, n);
      if (written < 0) {
        if (errno == EINTR)
          continue;
        error_ = errno != 0 ? errno : EIO;
        return;
      }
      if (written == 0) {
        error_ = EIO;
        return;
      }
      data += written;
      n -= static_cast<std::size_t>(written);
    }
  }

  int fd_ = -1;
  OutputBlock block_;
  OutputBlock outgrown_;  // the first block, after the move to a large one
  int error_ = 0;
};

std::string directory_of(const std::string &path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string &path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name beside PATH for a file of this run: ".NAME.PID-N.TAG".
std::string sibling_name(const std::string &path, unsigned n, const char *tag) {
  return directory_of(path) + "/." + name_of(path) + "." + std::to_string(getpid()) + "-" +
         std::to_string(n) + "." + tag;
}

void report_write_error(const std::string &target, int error) {
  std::fprintf(stderr, "Error writing %s: %s\n", target.c_str(), std::strerror(error));
}

}  // namespace

struct OutputFiles::Output {
  std::string target;   // the path as named, for messages
  std::string place;    // the file written: the target or where its links lead
  bool in_place = false;  // a device or a named pipe: written directly
  bool existed = false;   // a regular file was there before
  mode_t mode = 0;        // its permission bits
  std::string fresh;      // the new file beside the place
  std::string aside;      // the earlier file's other name while it is replaced
  int fd = -1;
  OutputBlock block;  // the write buffer's memory until the file is opened
  CheckedFileBuf buffer;
  std::ostream stream{&buffer};

  // Follows symbolic links from the target and looks at what is there;
  // false when nothing can be written there.
  bool find_place() {
    place = target;
    for (int links = 0; links < 40; ++links) {
      struct stat st;
      if (lstat(place.c_str(), &st) != 0)
        return errno == ENOENT;
      if (S_ISLNK(st.st_mode)) {
        std::string link(static_cast<std::size_t>(st.st_size) + 1, '\0');
        const ssize_t length = readlink(place.c_str(), &link[0], link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size())
          return false;
        link.resize(static_cast<std::size_t>(length));
        place = link[0] == '/' ? link : directory_of(place) + "/" + link;
        continue;
      }
      if (S_ISDIR(st.st_mode))
        return false;
      if (!S_ISREG(st.st_mode)) {
        in_place = true;
        return true;
      }
      // An earlier output the tool could not write stays as it is.
      if (access(place.c_str(), W_OK) != 0)
        return false;
      existed = true;
      mode = st.st_mode & 07777;
      return true;
    }
    return false;
  }

  int open_fresh() {
    for (unsigned n = 0; n < 100; ++n) {
      fresh = sibling_name(place, n, "new");
      const int opened =
          ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existed ? mode : 0666);
      if (opened >= 0) {
        // The earlier file's permission bits, also those the file creation
        // mask took away; mostly the new file has them already.
        struct stat st;
        if (existed && (fstat(opened, &st) != 0 || (st.st_mode & 07777) != mode))
          (void)fchmod(opened, mode);
        return opened;
      }
      if (errno != EEXIST)
        break;
    }
    fresh.clear();
    return -1;
  }

  bool open() {
    if (!find_place())
      return false;
    fd = in_place ? ::open(place.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC) : open_fresh();
    if (fd < 0)
      return false;
    // The buffer above collects the output in blocks.
    buffer.attach(fd, std::move(block));
    return true;
  }

  bool close() {
    int error = buffer.drain();
    errno = 0;
    if (::close(fd) != 0 && error == 0)
      error = errno != 0 ? errno : EIO;
    fd = -1;
    block = buffer.detach();
    if (error != 0) {
      report_write_error(target, error);
      return false;
    }
    return true;
  }

  // Where the files cannot be exchanged: gives the earlier file a second
  // name and takes away the first, so that the new file is renamed to a free
  // name: renaming a file over another makes some filesystems write it out
  // at once. False when the earlier file could not be moved aside; it is
  // then replaced by the rename.
  bool move_aside() {
    for (unsigned n = 0; n < 100; ++n) {
      aside = sibling_name(place, n, "old");
      if (link(place.c_str(), aside.c_str()) == 0) {
        if (unlink(place.c_str()) == 0)
          return true;
        unlink(aside.c_str());
        break;
      }
      if (errno != EEXIST)
        break;
    }
    aside.clear();
    return false;
  }

  // Swaps the new file and the earlier one in one step, which, unlike a
  // rename over the earlier file, does not make filesystems such as ext4
  // write the new file out at once; the earlier file then has the new
  // file's other name. False when the system cannot, or when what it swapped
  // is no longer a regular file (then it is swapped back): nothing has
  // changed then.
  bool exchange() {
#if defined(__GLIBC__) && defined(RENAME_EXCHANGE)
    if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) != 0)
      return false;
    struct stat st;
    if (lstat(fresh.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) == 0)
        return false;
    }
    aside.swap(fresh);
    fresh.clear();
    return true;
#else
    return false;
#endif
  }

  // Puts the new file in place; 0 or the error number.
  int put_in_place() {
    if (existed && exchange())
      return 0;
    if (existed)
      move_aside();
    if (rename(fresh.c_str(), place.c_str()) == 0) {
      fresh.clear();
      return 0;
    }
    const int error = errno;
    if (!aside.empty() && rename(aside.c_str(), place.c_str()) == 0)
      aside.clear();
    return error;
  }

  // Brings back what was at the place before put_in_place.
  void take_back() {
    if (!aside.empty()) {
      if (rename(aside.c_str(), place.c_str()) == 0)
        aside.clear();
    } else if (!existed) {
      unlink(place.c_str());
    }
  }

  ~Output() {
    if (fd >= 0)
      ::close(fd);
    if (!fresh.empty())
      unlink(fresh.c_str());
  }
};

OutputFiles::OutputFiles() = default;
OutputFiles::~OutputFiles() = default;

std::ostream *OutputFiles::begin(const std::string &path) {
  std::unique_ptr<Output> output(new Output);
  // The block of an output already closed serves again; it is not cleared.
  if (spare_.data) {
    output->block = std::move(spare_);
  } else {
    output->block.data.reset(new char[FIRST_BLOCK]);
    output->block.size = FIRST_BLOCK;
  }
  output->target = path;
  if (!output->open()) {
    std::fprintf(stderr, "Error creating %s\n", path.c_str());
    return nullptr;
  }
  outputs_.push_back(std::move(output));
  return &outputs_.back()->stream;
}

bool OutputFiles::end() {
  Output &output = *outputs_.back();
  const bool written = output.close();
  spare_ = std::move(output.block);
  return written;
}

bool OutputFiles::commit() {
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    Output &output = *outputs_[i];
    if (output.in_place)
      continue;
    const int error = output.put_in_place();
    if (error != 0) {
      report_write_error(output.target, error);
      while (i-- > 0)
        if (!outputs_[i]->in_place)
          outputs_[i]->take_back();
      return false;
    }
  }
  for (const auto &output : outputs_)
    if (!output->aside.empty())
      unlink(output->aside.c_str());
  return true;
}
