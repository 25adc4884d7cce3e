#pragma once
namespace engine {

/// Base of the arguments an SDK passes with its events; a handler tells the
/// kinds apart with dynamic_cast, as the SDKs may add kinds of their own.
struct SdkEventArgs {
    virtual ~SdkEventArgs() = default;
};

} // namespace engine
