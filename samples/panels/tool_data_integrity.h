#pragma once

#include <functional>
#include <string>

#include "platform/scene/behaviour.h"

namespace samples {

/// Gives a few words of context for a logged error.
using DataIntegrityDelegate = std::function<std::string()>;

/// Checks of references that log an error and let the caller go on.
struct ToolDataIntegrity {
    static void CheckArgumentNullException(platform::Engine& engine, const platform::AnyRef& arg,
                                           const DataIntegrityDelegate& dlg = {});
    static void CheckNull(platform::Engine& engine, const platform::AnyRef& arg,
                          const DataIntegrityDelegate& dlg = {});
    static void CheckNotNull(platform::Engine& engine, const platform::AnyRef& arg,
                             const DataIntegrityDelegate& dlg = {});
    static void LogError(platform::Engine& engine, std::string msg,
                         const DataIntegrityDelegate& dlg = {});
};

}  // namespace samples
