#pragma once
// The chain every resource owner (currencies, skins) stands on: a singleton
// that loads its data when created (DataSaverBase), and the two operations
// that rewards use to grant themselves.
#include "core/save/DataSaverBase.h"

template <class T>
class ResourceSingleton : public DataSaverBase<T> {};

template <class T, class TData>
class ResourceHandler : public ResourceSingleton<T> {
public:
    virtual void AddResource(const TData& addData) = 0;
    virtual void RemoveResource(const TData& removeData) = 0;
};
