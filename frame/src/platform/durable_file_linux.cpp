#include "frame/src/platform/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace morvek {
namespace {

[[noreturn]] void fail(const char* what, const std::filesystem::path& path) {
  throw std::filesystem::filesystem_error(what, path,
                                          std::error_code(errno, std::generic_category()));
}

[[noreturn]] void failWith(int error, const char* what, const std::filesystem::path& path) {
  errno = error;
  fail(what, path);
}

// By default a write past the file-size limit (ulimit -f) ends the whole
// program with SIGXFSZ; ignored, the write fails with EFBIG instead.
void ignoreFileSizeSignal() {
  static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  (void)ignored;
}

}  // namespace

std::string readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) fail("cannot read", path);
  if (!S_ISREG(info.st_mode)) failWith(EINVAL, "not a regular file", path);
  if (static_cast<std::size_t>(info.st_size) > maxBytes) failWith(EFBIG, "too large", path);
  // Non-blocking, and checked again once open: the path may have been
  // replaced by a pipe in between.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail("cannot open for reading", path);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    failWith(EINVAL, "not a regular file", path);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t read = ::read(fd, buffer, sizeof buffer);
    if (read == 0) break;
    if (read < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      failWith(error, "cannot read", path);
    }
    bytes.append(buffer, static_cast<size_t>(read));
    // The file may have grown since it was measured.
    if (bytes.size() > maxBytes) {
      ::close(fd);
      failWith(EFBIG, "too large", path);
    }
  }
  ::close(fd);
  return bytes;
}

void writeFileDurably(const std::filesystem::path& path, std::string_view bytes) {
  ignoreFileSizeSignal();
  // O_NONBLOCK only matters for a pipe, whose opening would wait for a reader.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) fail("cannot open for writing", path);
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      failWith(error, "cannot write", path);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    failWith(error, "cannot flush", path);
  }
  if (::close(fd) != 0) fail("cannot close", path);
}

void withFolderLocked(const std::filesystem::path& folder, const std::function<void()>& work) {
  struct Lock {
    int fd;
    ~Lock() {
      if (fd >= 0) ::close(fd);
    }
  } lock{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  while (lock.fd >= 0 && ::flock(lock.fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  work();
}

void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::rename(from, to);
}

}  // namespace morvek
