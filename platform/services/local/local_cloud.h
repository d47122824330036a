#pragma once

#include "platform/services/cloud_store.h"
#include "platform/storage/save_store.h"

namespace platform {

/// A cloud store that is a second database beside the save.
class LocalCloud : public CloudStore {
public:
    explicit LocalCloud(SaveStore& values) : values_(values) {}

    /// The database is open from the start.
    void initialise() override {}
    const SavedValue* find(std::string_view key) const override { return values_.find(key); }
    void erase(std::string_view key) override { values_.erase(key); }

private:
    void set_value(std::string_view key, SavedValue value) override {
        values_.set_value(key, std::move(value));
    }

    SaveStore& values_;
};

}  // namespace platform
