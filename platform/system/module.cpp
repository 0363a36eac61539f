/*
 * Loads shared objects through dlopen, and can first load from a library's own folder what that
 * library needs. For this it maps the file, follows its ELF headers to the dynamic section, reads
 * the needed names there and repeats the search for each one found in the folder. Dependencies go
 * in before their dependents, so that the loader finds them already in the process. Module objects
 * own the handles, and their destruction closes them unless they were told to stay.
 */
#include "platform/system/module.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/system/byte_reader.h"
#include "platform/system/code_page.h"
#include "platform/system/path.h"

namespace orvane {
namespace {

/// A file mapped for reading, empty when it cannot be.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat status;
    // mmap refuses a length of zero, so an empty file leaves the span empty, as does anything but
    // a regular file.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
      void* start = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0);
      if (start != MAP_FAILED)
        bytes_ = {static_cast<const BYTE*>(start), std::size_t(status.st_size)};
    }
    // The mapping outlives the descriptor.
    close(file);
  }
  // A copy would unmap the same pages twice.
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (!bytes_.empty()) munmap(const_cast<BYTE*>(bytes_.data()), bytes_.size());
  }

  std::span<const BYTE> bytes() const { return bytes_; }

 private:
  std::span<const BYTE> bytes_;
};

/// Where the bytes of a loaded address lie in the file.
std::size_t FileOffsetOf(std::span<const Elf64_Phdr> segments, Elf64_Addr address) {
  // The distance is held against p_filesz, since memory beyond it has no bytes in the file. With
  // p_vaddr 0x1000, p_offset 0x200 and p_filesz 0x300, address 0x1010 lies at 0x210, while 0x1300
  // is already outside.
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type == PT_LOAD && segment.p_vaddr <= address &&
        address - segment.p_vaddr < segment.p_filesz) {
      return segment.p_offset + (address - segment.p_vaddr);
    }
  }
  throw std::out_of_range("address outside the file");
}

/// The names under which a 64-bit shared object asks for the libraries that it needs.
std::vector<std::string> ReadNeededNames(std::span<const BYTE> file) {
  ByteReader reader(file);
  const auto header = reader.Read<Elf64_Ehdr>();
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_phentsize != sizeof(Elf64_Phdr)) {
    return {};
  }
  reader.Seek(header.e_phoff);
  std::vector<Elf64_Phdr> segments(reader.CheckCount(header.e_phnum, sizeof(Elf64_Phdr)));
  for (Elf64_Phdr& segment : segments) segment = reader.Read<Elf64_Phdr>();

  // Needed entries are offsets into a string table whose address may come later in the section, so
  // they are gathered before any name is read.
  std::vector<Elf64_Xword> needed;
  Elf64_Addr strings_address = 0;
  Elf64_Xword strings_size = 0;
  for (const Elf64_Phdr& segment : segments) {
    if (segment.p_type != PT_DYNAMIC) continue;
    reader.Seek(segment.p_offset);
    for (auto count = reader.CheckCount(segment.p_filesz / sizeof(Elf64_Dyn), sizeof(Elf64_Dyn));
         count > 0; --count) {
      const auto entry = reader.Read<Elf64_Dyn>();
      if (entry.d_tag == DT_NULL) break;
      if (entry.d_tag == DT_NEEDED) needed.push_back(entry.d_un.d_val);
      if (entry.d_tag == DT_STRTAB) strings_address = entry.d_un.d_ptr;
      if (entry.d_tag == DT_STRSZ) strings_size = entry.d_un.d_val;
    }
  }
  if (needed.empty()) return {};
  reader.Seek(FileOffsetOf(segments, strings_address));
  const std::string_view strings = AsText(reader.Take(strings_size));

  std::vector<std::string> names;
  // In a table of a NUL, libm.so.6, a NUL, libc.so.6 and a NUL, offset 11 gives libc.so.6.
  for (const Elf64_Xword offset : needed) {
    if (offset >= strings.size()) continue;
    const std::string_view name = strings.substr(offset);
    names.emplace_back(name.substr(0, name.find('\0')));
  }
  return names;
}

/// The libraries that the file at `path` needs, by the names it asks for; none when it is no
/// shared object of this machine's kind.
std::vector<std::string> NeededNames(const std::string& path) {
  const MappedFile file(path);
  // FileOffsetOf throws this when no loaded segment holds the string table; such a file then
  // counts as needing nothing.
  try {
    return ReadNeededNames(file.bytes());
  } catch (const std::out_of_range&) {
    return {};
  }
}

bool IsLoaded(const std::string& name) {
  // RTLD_NOLOAD gives a handle only for what is already in the process, but that handle counts as
  // a reference and has to be closed.
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

/// Loads, from `folder`, what the library at `path` needs and finds there, deepest first.
void LoadNeededFrom(const std::string& folder, const std::string& path, std::set<std::string>& seen,
                    std::vector<Module>& loaded) {
  for (const std::string& name : NeededNames(path)) {
    // A name enters the set before its own dependencies are visited, which ends the recursion when
    // libraries need each other.
    if (name.find('/') != std::string::npos || !seen.insert(name).second || IsLoaded(name)) {
      continue;
    }
    const std::string beside = NativePath(folder + '/' + name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(beside, error)) continue;
    LoadNeededFrom(folder, beside, seen, loaded);
    if (Module library(beside); library) loaded.push_back(std::move(library));
  }
}

}  // namespace

Module::Module(std::string_view path) {
  const std::string native = NativePath(path);
  if (!native.empty()) handle_.reset(dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL));
}

Module Module::WithDependenciesBeside(std::string_view path) {
  const std::string native = NativePath(path);
  const std::string folder = std::filesystem::path(native).parent_path();
  std::set<std::string> seen;
  std::vector<Module> dependencies;  // Released once the library holds them itself.
  if (!folder.empty()) LoadNeededFrom(folder, native, seen, dependencies);
  // The result is built before the locals are destroyed, so the dependencies are still loaded
  // while dlopen resolves the library's needed names.
  return Module(native);
}

void Module::Unload::operator()(void* handle) const {
  if (!keep) dlclose(handle);
}

void* Module::FindSymbol(const char* name) const {
  // A null handle would make dlsym search the process's global symbols instead of failing.
  return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

std::string GetModuleFileName(const void* address) {
  Dl_info info;
  void* entry = nullptr;
  if (!dladdr1(address, &info, &entry, RTLD_DL_LINKMAP)) return {};
  const char* name = static_cast<const link_map*>(entry)->l_name;  // Empty for the program.
  std::error_code error;
  // With an error code to fill, canonical returns an empty path instead of throwing.
  return Utf8ToAnsi(std::filesystem::canonical(*name ? name : "/proc/self/exe", error).native());
}

}  // namespace orvane
