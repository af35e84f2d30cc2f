// Transform: position, rotation and scale of a GameObject in its parent's space, with the world pose
// computed on demand and cached until the transform or one of its parents changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform;

// A module that mirrors transforms (physics) watches them: it hears once of a change of a watched
// transform's world pose (also through a parent) or of its object's layer, and again only after it marks
// the change seen. So it looks at what changed, not at everything it mirrors.
class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;
    virtual void TransformChanged(Transform& transform) = 0;
};

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    // Parent and children
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a descendant by a path "a/b/c"; nothing when absent.
    Transform* Find(const std::string& nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Local pose
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& e);

    // World pose
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& e);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    void SetForward(const Vector3& v);
    Vector3 right() const;
    void SetRight(const Vector3& v);
    Vector3 up() const;
    void SetUp(const Vector3& v);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Conversions: points (with scale), directions (rotation only) and vectors (rotation and scale).
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Motions
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform* relativeTo);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);

    // Bumped whenever the world pose of this transform changes (also through a parent); modules that
    // mirror transforms (physics) compare it to notice moves made by code.
    unsigned long long poseVersion() const { return poseVersion_; }
    bool hasChanged = false;

    // The one watcher of this transform (none by default); a change is reported once until MarkSeen.
    void SetWatcher(TransformWatcher* watcher) {
        watcher_ = watcher;
        changeReported_ = false;
    }
    TransformWatcher* watcher() const { return watcher_; }
    void MarkSeen() { changeReported_ = false; }
    void ReportChange() {
        if (watcher_ && !changeReported_) {
            changeReported_ = true;
            watcher_->TransformChanged(*this);
        }
    }

private:
    friend class GameObject;
    friend class Runtime;

    void MarkDirty();
    void UpdateWorld() const;
    void RemoveFromParent();

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;

    // Runtime state; what a move writes sits beside the local pose, the cached world pose after it.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned long long poseVersion_ = 0;
    TransformWatcher* watcher_ = nullptr;
    bool changeReported_ = false;
    mutable bool dirty_ = true;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
};

}  // namespace engine
