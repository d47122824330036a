/*
 * Tests a reference for being empty or filled and passes failures to LogError, which adds optional
 * context and reports through the engine.
 */
#include "samples/panels/tool_data_integrity.h"

#include "platform/scene/fields.h"

namespace samples {

using platform::AnyRef;
using platform::Engine;

void ToolDataIntegrity::CheckArgumentNullException(Engine& engine, const AnyRef& arg,
                                                   const DataIntegrityDelegate& dlg) {
    if (!arg) {
        LogError(engine, "ArgumentNullException", dlg);
    }
}

void ToolDataIntegrity::CheckNull(Engine& engine, const AnyRef& arg,
                                  const DataIntegrityDelegate& dlg) {
    if (arg) {
        // The name can be read because the reference is known to be filled; its entity is treated
        // as an Object.
        const std::string& name = platform::entity_as<platform::Object>(*arg.entity()).name();
        LogError(engine, name + " is not null", dlg);
    }
}

void ToolDataIntegrity::CheckNotNull(Engine& engine, const AnyRef& arg,
                                     const DataIntegrityDelegate& dlg) {
    if (!arg) {
        LogError(engine, "NullReferenceException", dlg);
    }
}

void ToolDataIntegrity::LogError(Engine& engine, std::string msg,
                                 const DataIntegrityDelegate& dlg) {
    // The context is built only once a check has failed, so passing checks do not pay for it. An
    // empty delegate must not be called, as std::function would throw.
    if (dlg) {
        msg += ". " + dlg();
    }
    engine.report(nullptr, "checking references", msg);
}

}  // namespace samples
