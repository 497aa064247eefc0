/*
 * Loads shared libraries by plain name and finds symbols in them. A load tries the folders of the
 * environment variable, then the program's folder, the lib folder beside that, the host library's
 * folder, and last the system's own search. Handles are kept by name and not closed here, so a
 * repeated load returns at once, and symbols are looked up only in libraries loaded this way.
 */
#include "runtime/QEXLibrary.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

namespace {
std::map<std::string, void*, std::less<>>& Loaded() {
  static std::map<std::string, void*, std::less<>> libraries;
  return libraries;
}

// The folder of the host's own library, wherever it is installed: the model library lies beside it.
std::filesystem::path HostFolder() {
  Dl_info info{};
  // Asks the loader which file holds a function of this library; the path is then resolved through
  // links to the real folder.
  if (dladdr(reinterpret_cast<const void*>(&QEXLoadLibrary), &info) == 0 || !info.dli_fname) return {};
  std::error_code error;
  const auto file = std::filesystem::canonical(info.dli_fname, error);
  return error ? std::filesystem::path() : file.parent_path();
}

std::vector<std::filesystem::path> SearchFolders() {
  std::vector<std::filesystem::path> folders;
  if (const char* path = std::getenv("QEX_LIBRARY_PATH")) {
    std::string_view rest = path;
    while (!rest.empty()) {
      const auto colon = rest.find(':');
      // "/a::/b" gives "/a" and "/b": an empty piece is skipped, as it would mean the current
      // folder.
      if (colon != 0) folders.emplace_back(rest.substr(0, colon));
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    folders.push_back(program.parent_path());
    // A program at /opt/x/bin/app adds /opt/x/bin and then /opt/x/lib.
    folders.push_back(program.parent_path().parent_path() / "lib");
  }
  if (auto host = HostFolder(); !host.empty()) folders.push_back(std::move(host));
  return folders;
}

bool IsPlainName(std::string_view iName) {
  return !iName.empty() && iName.find('/') == std::string_view::npos &&
         iName.find("..") == std::string_view::npos;
}
}  // namespace

HRESULT QEXLoadLibrary(std::string_view iName, std::string* oError) {
  auto fail = [&](std::string iMessage) {
    if (oError) *oError = std::move(iMessage);
    return E_FAIL;
  };
  if (!IsPlainName(iName))
    return fail("library names are plain names, not paths: '" + std::string(iName) + "'");
  if (Loaded().contains(iName)) return S_OK;
  const std::string file = "lib" + std::string(iName) + ".so";
  std::string reasons;
  for (const auto& folder : SearchFolders()) {
    const auto candidate = folder / file;
    if (!std::filesystem::exists(candidate)) continue;
    // RTLD_NOW makes an unresolved symbol fail here rather than at a later call; RTLD_GLOBAL
    // offers this library's symbols to those loaded after it.
    if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
      Loaded().emplace(std::string(iName), handle);
      return S_OK;
    }
    // A file that is found but does not load does not end the search; its reason is taken now,
    // before another loader call replaces it.
    reasons += std::string("\n  ") + dlerror();
  }
  // Without a slash in the name, dlopen searches the system's library paths.
  if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
    Loaded().emplace(std::string(iName), handle);
    return S_OK;
  }
  reasons += std::string("\n  ") + dlerror();
  return fail("cannot load the library " + file + ":" + reasons);
}

void* QEXLibrarySymbol(std::string_view iLibrary, const char* iSymbol) {
  const auto found = Loaded().find(iLibrary);
  if (found == Loaded().end() || !iSymbol) return nullptr;
  return dlsym(found->second, iSymbol);
}
