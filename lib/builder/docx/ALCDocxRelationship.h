#pragma once

#include <optional>
#include <string>
#include <utility>

// One relationship of a relationships part. An external target is an address
// outside the package (a web link); it is kept as written and never opened.
class ALCDocxRelationship {
public:
    ALCDocxRelationship(std::optional<std::string> id, std::optional<std::string> type,
                        std::optional<std::string> target)
        : mId(std::move(id)), mType(std::move(type)), mTarget(std::move(target)) {}

    const std::optional<std::string>& getId() const { return mId; }
    void setId(std::optional<std::string> id) { mId = std::move(id); }
    const std::optional<std::string>& getType() const { return mType; }
    void setType(std::optional<std::string> type) { mType = std::move(type); }
    const std::optional<std::string>& getTarget() const { return mTarget; }
    void setTarget(std::optional<std::string> target) { mTarget = std::move(target); }
    bool isExternal() const { return mExternal; }
    void setExternal(bool external) { mExternal = external; }

private:
    std::optional<std::string> mId;
    std::optional<std::string> mType;
    std::optional<std::string> mTarget;
    bool mExternal = false;
};
