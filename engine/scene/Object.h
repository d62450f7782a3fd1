#pragma once
// Base of every scene object and component: owns its slot in the handle table.
#include <string>

#include "engine/scene/ObjectTable.h"

class GameObject;

class Object {
public:
    Object() : id_(ObjectTable::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectTable::Release(id_); }

    ObjectId id() const { return id_; }
    // False once destroyed (the end-of-frame destroy has run); the memory may outlive this briefly.
    bool alive() const { return ObjectTable::IsLive(id_); }
    // The type's readable name, for log lines.
    std::string TypeName() const;
    // The scene object this is, or the one this component is on (nullptr once taken off it).
    virtual GameObject* sceneObject() const = 0;

protected:
    friend class Engine;
    friend class GameObject;
    void ReleaseSlot() { ObjectTable::Release(id_); }

private:
    ObjectId id_;
};

std::string DescribeObject(const void* subject);  // for log lines
