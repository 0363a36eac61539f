#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace orvane {

/// A shared object, loaded for as long as this lives.
class Module {
 public:
  Module() = default;

  /// A name without a folder is sought where the system keeps libraries. False when not loaded.
  explicit Module(std::string_view path);

  /// Loads a library with the altered search path: the libraries that it needs are sought in its
  /// own folder first. Those found there, and not yet loaded under their names, are loaded from
  /// there before it, each after the ones that it needs from there in turn.
  static Module WithDependenciesBeside(std::string_view path);

  explicit operator bool() const { return handle_ != nullptr; }

  /// Leaves the shared object in the process for good.
  void KeepLoaded() { handle_.get_deleter().keep = true; }

  /// An exported function, or null.
  template <class Function>
  Function* GetProcAddress(const char* name) const {
    return reinterpret_cast<Function*>(FindSymbol(name));
  }

 private:
  struct Unload {
    void operator()(void* handle) const;
    bool keep;
  };

  void* FindSymbol(const char* name) const;

  std::unique_ptr<void, Unload> handle_;
};

/// The full path of the program or shared object that holds `address`; empty when none does.
std::string GetModuleFileName(const void* address);

}  // namespace orvane
