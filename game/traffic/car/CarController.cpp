/*
 * Turns one set of driver inputs into wheel torques, steer angles and body velocity changes. Awake
 * and Start must have run before driving, since they fetch the body and set the starting torque.
 * Each Move then works in a fixed order: inputs, steering, drive and foot brake, handbrake, engine
 * speed, gear, and last traction control, whose m_CurrentTorque feeds the drive of the next Move.
 * Engine speed and gear are only read outside, for instance by sound, and do not change the
 * torque. Animate is separate and copies the wheel poses to the meshes.
 */
#include "game/traffic/car/CarController.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/math/Mathf.h"

namespace game {

using engine::Mathf;
using engine::Vector3;
using engine::WheelCollider;
using engine::WheelHit;

namespace {
constexpr size_t kDefaultSlots = 6;
// Below this forward speed (m/s) a car without any pedal input holds itself with the handbrake.
constexpr float kHoldSpeed = 1.5f;
// Yaw changes at or above this (degrees) between two steer-helper runs are not followed.
constexpr float kSteerHelperMaxTurn = 10.0f;
}  // namespace

CarController::CarController()
    : m_WheelColliders(kDefaultSlots), m_WheelMeshes(kDefaultSlots), m_WheelEffects(kDefaultSlots) {}

float CarController::CurrentSpeed() const {
    return m_Rigidbody ? m_Rigidbody->velocity().magnitude() * MphPerMetrePerSecond : 0.0f;
}

// Returns null for an index out of range as well as for an empty slot, so the fixed indices 0 to 3
// work on a car with fewer wheels.
WheelCollider* CarController::Wheel(size_t index) const {
    return index < m_WheelColliders.size() ? m_WheelColliders[index].get() : nullptr;
}

engine::Rigidbody* CarController::WheelBody() const {
    WheelCollider* wheel = Wheel(0);
    return wheel ? wheel->attachedRigidbody() : nullptr;
}

// Speed along the car's own forward axis: negative when rolling backwards, near zero when sliding
// sideways.
float CarController::ForwardSpeed() const {
    return m_Rigidbody ? transform()->InverseTransformDirection(m_Rigidbody->velocity()).z : 0.0f;
}

void CarController::Awake() {
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    initialWheelPositions.clear();
    initialWheelRotations.clear();
    for (const auto& mesh : m_WheelMeshes) {
        // An empty mesh slot still gets a placeholder, so these lists keep the same indices as
        // m_WheelMeshes.
        initialWheelPositions.push_back(mesh ? mesh->transform()->localPosition() : Vector3::zero);
        initialWheelRotations.push_back(mesh ? mesh->transform()->localRotation()
                                             : engine::Quaternion::identity);
    }
}

void CarController::Start() {
    if (engine::Rigidbody* body = WheelBody())
        body->SetCenterOfMass(m_CentreOfMassOffset);
    // This replaces the editor value, so even a slight handbrake input locks the rear wheels.
    m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
    // With full torque 2000 and traction control 0.5 the car starts at 1000 and AdjustTorque
    // raises it from there; with 0 it has the full torque at once.
    m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
    // All inputs are zero, so a car at rest starts with its handbrake held.
    Move(0, 0, 0, 0);
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    // The pedals are compared before clamping, and steering alone does not release the hold.
    if (accel == 0.0f && footbrake == 0.0f && handbrake == 0.0f && std::fabs(ForwardSpeed()) < kHoldSpeed)
        handbrake = 1.0f;

    steering = Mathf::Clamp(steering, -1.0f, 1.0f);
    accelInput = accel;
    // The foot brake arrives as a value from -1 to 0 and is flipped: -0.4 becomes 0.4, while a
    // positive input becomes 0. Callers can therefore pass one signed pedal axis as both accel and
    // footbrake.
    footbrake = -1.0f * Mathf::Clamp(footbrake, -1.0f, 0.0f);
    brakeInput = footbrake;
    handbrake = Mathf::Clamp(handbrake, 0.0f, 1.0f);
    handbreakInput = handbrake;

    m_SteerAngle = steering * m_MaximumSteerAngle;
    for (size_t i = 0; i < 2; ++i)
        if (WheelCollider* wheel = Wheel(i))
            wheel->SetSteerAngle(m_SteerAngle);

    if (!optimizedForAI)
        SteerHelper();
    // This must come before the handbrake: it writes the brake torque of all wheels, which would
    // overwrite the handbrake, and with no foot brake it is also what releases the handbrake of
    // the previous Move.
    ApplyDrive(accel, footbrake);
    if (!optimizedForAI)
        CapSpeed();

    if (handbrake > 0.0f) {
        float torque = handbrake * m_MaxHandbrakeTorque;
        for (size_t i = 2; i < 4; ++i)
            if (WheelCollider* wheel = Wheel(i))
                wheel->SetBrakeTorque(torque);
    }

    // The engine speed is taken before the gear changes, so a shift shows in revs from the next
    // Move on.
    CalculateRevs();
    GearChanging();
    if (!optimizedForAI)
        AddDownForce();
    TractionControl();
}

void CarController::ApplyDrive(float accel, float footbrake) {
    size_t count = m_WheelColliders.size();
    auto drive = [&](std::initializer_list<size_t> wheels, float thrust) {
        for (size_t i : wheels)
            if (WheelCollider* wheel = Wheel(i))
                wheel->SetMotorTorque(thrust);
    };
    switch (m_CarDriveType) {
        case CarDriveType::FourWheelDrive: {
            // Forward torque is shared over all slots, empty ones included: 2000 over four slots
            // gives 500 each. In reverse each wheel gets the full m_ReverseTorque times the
            // negative input.
            float thrust = accel > 0.0f ? accel * (m_CurrentTorque / static_cast<float>(count))
                                        : accel * m_ReverseTorque;
            for (auto& wheel : m_WheelColliders)
                if (wheel)
                    wheel->SetMotorTorque(thrust);
            break;
        }
        case CarDriveType::FrontWheelDrive:
            // Two driven wheels take half of the current torque each; reverse torque is not split.
            drive({1, 0}, accel > 0.0f ? accel * m_CurrentTorque * 0.5f : accel * m_ReverseTorque);
            break;
        case CarDriveType::RearWheelDrive:
            drive({3, 2}, accel > 0.0f ? accel * m_CurrentTorque * 0.5f : accel * m_ReverseTorque);
            break;
    }
    for (auto& wheel : m_WheelColliders)
        if (wheel)
            wheel->SetBrakeTorque(m_BrakeTorque * footbrake);
}

void CarController::CapSpeed() {
    if (!m_Rigidbody)
        return;
    float factor;
    switch (m_SpeedType) {
        case SpeedType::MPH:
            factor = MphPerMetrePerSecond;
            break;
        case SpeedType::KPH:
            factor = KphPerMetrePerSecond;
            break;
        default:
            return;
    }
    Vector3 velocity = m_Rigidbody->velocity();
    float speed = velocity.magnitude();
    // Only the length of the velocity is cut, not its direction. A top speed of 200 MPH limits the
    // body to 200 / 2.23693629, about 89.4 m/s.
    if (speed * factor > m_Topspeed)
        m_Rigidbody->SetVelocity(velocity.normalized() * (m_Topspeed / factor));
}

void CarController::AddDownForce() {
    engine::Rigidbody* body = WheelBody();
    if (!body)
        return;
    // The push grows with speed and acts along the car's own down axis: a downforce of 100 at 20
    // m/s gives a force of 200.
    body->AddForce(-transform()->up() * m_Downforce * body->velocity().magnitude() / 10.0f);
}

void CarController::TractionControl() {
    auto adjust = [this](size_t i) {
        WheelHit hit;
        if (WheelCollider* wheel = Wheel(i)) {
            wheel->GetGroundHit(hit);
            // Every driven wheel adjusts the same shared torque in turn, so with four wheels it
            // can move by four steps in one Move.
            AdjustTorque(hit.forwardSlip);
        }
    };
    switch (m_CarDriveType) {
        case CarDriveType::FourWheelDrive:
            for (size_t i = 0; i < m_WheelColliders.size(); ++i)
                adjust(i);
            break;
        case CarDriveType::FrontWheelDrive:
            adjust(0);
            adjust(1);
            break;
        case CarDriveType::RearWheelDrive:
            adjust(2);
            adjust(3);
            break;
    }
}

void CarController::AdjustTorque(float forwardSlip) {
    // A slipping wheel takes off 10 times the traction control setting. Once the torque has fallen
    // below zero the other branch runs and brings it back up, whatever the slip.
    if (forwardSlip >= m_SlipLimit && m_CurrentTorque >= 0.0f) {
        m_CurrentTorque -= 10.0f * m_TractionControl;
    } else {
        m_CurrentTorque += 10.0f * m_TractionControl;
        if (m_CurrentTorque > m_FullTorqueOverAllWheels)
            m_CurrentTorque = m_FullTorqueOverAllWheels;
    }
}

float CarController::SpeedFactor() const {
    float top = MaxSpeed();
    return top != 0.0f ? std::fabs(CurrentSpeed() / top) : 0.0f;
}

void CarController::GearChanging() {
    if (NoOfGears <= 0)
        return;
    float f = SpeedFactor();
    float band = 1.0f / static_cast<float>(NoOfGears);
    int oldGear = m_GearNum;
    // Each gear covers an equal band of the speed range. With five gears, gear 2 spans 0.4 to 0.6,
    // so a factor of 0.65 shifts up to 3 and 0.35 down to 1. Both limits come from the old gear,
    // so one call shifts by one gear at most.
    float downLimit = band * static_cast<float>(oldGear);
    float upLimit = band * static_cast<float>(oldGear + 1);
    if (m_GearNum > 0 && f < downLimit)
        --m_GearNum;
    if (f > upLimit && m_GearNum < NoOfGears - 1)
        ++m_GearNum;
}

void CarController::CalculateGearFactor() {
    if (NoOfGears <= 0)
        return;
    float band = 1.0f / static_cast<float>(NoOfGears);
    float f = SpeedFactor();
    float target =
        Mathf::InverseLerp(band * static_cast<float>(m_GearNum), band * static_cast<float>(m_GearNum + 1), f);
    // The factor eases towards its place in the gear's band, so the engine speed glides after a
    // shift. At a step of 0.02 s it closes a tenth of the gap.
    m_GearFactor = Mathf::Lerp(m_GearFactor, target, engine::Time::deltaTime() * 5.0f);
}

void CarController::CalculateRevs() {
    CalculateGearFactor();
    if (NoOfGears <= 0)
        return;
    float g = static_cast<float>(m_GearNum) / static_cast<float>(NoOfGears);
    auto curve = [](float x) { return 1.0f - (1.0f - x) * (1.0f - x); };
    auto ulerp = [](float a, float b, float t) { return (1.0f - t) * a + t * b; };
    // Low and high are the engine speeds at the bottom and top of this gear. In gear 2 of 5 with a
    // boundary of 1, g = 0.4 gives low 0.64 and high 1, so a gear factor of 0.5 yields revs of
    // 0.82.
    float low = ulerp(0.0f, m_RevRangeBoundary, curve(g));
    float high = ulerp(m_RevRangeBoundary, 1.0f, g);
    revs = ulerp(low, high, m_GearFactor);
}

// Turns the body's velocity along with the car's change of heading, which reduces sideways drift.
// It is also callable from outside, apart from Move.
void CarController::SteerHelper() {
    size_t count = m_WheelColliders.size();
    for (size_t i = 0; i < count; ++i) {
        // Move skips this helper for AI cars; when it is called directly with the flag set, only
        // wheels 0 and 2 are tested.
        if (optimizedForAI && i != 0 && i != 2)
            continue;
        WheelCollider* wheel = Wheel(i);
        if (!wheel)
            continue;
        WheelHit hit;
        wheel->GetGroundHit(hit);
        // A zero normal counts as a wheel off the ground. Leaving here keeps the old yaw, so the
        // next run compares with the heading from before the wheel lifted.
        if (hit.normal == Vector3::zero)
            return;
    }
    float yaw = transform()->eulerAngles().y;
    if (m_Rigidbody && std::fabs(m_OldRotation - yaw) < kSteerHelperMaxTurn) {
        // With a helper of 0.5, a turn from 30 to 34 degrees rotates the velocity by 2 degrees; 0
        // leaves it alone and 1 follows fully.
        float turn = (yaw - m_OldRotation) * m_SteerHelper;
        m_Rigidbody->SetVelocity(engine::Quaternion::AngleAxis(turn, Vector3::up) * m_Rigidbody->velocity());
    }
    // Stored even when the turn was too large to follow, so the next run measures from the new
    // heading.
    m_OldRotation = yaw;
}

void CarController::UpdateOldRotation() {
    // Takes the present heading as the base without turning the velocity, so that the next
    // SteerHelper does not react to a change made before this call.
    m_OldRotation = transform()->eulerAngles().y;
}

void CarController::Animate(float deltaTime) {
    (void)deltaTime;
    if (!animated)
        return;
    // The two lists are set separately in the editor, so only indices present in both are used.
    size_t count = std::min(m_WheelColliders.size(), m_WheelMeshes.size());
    for (size_t i = 0; i < count; ++i) {
        WheelCollider* wheel = Wheel(i);
        engine::GameObject* mesh = m_WheelMeshes[i].get();
        if (!wheel || !mesh)
            continue;
        Vector3 position;
        engine::Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        mesh->transform()->SetPositionAndRotation(position, rotation);
    }
}

void CarController::SetAnimated(bool value) {
    // Only the change from on to off puts the meshes back to the local poses saved in Awake;
    // otherwise they would stay frozen in their last steered position.
    if (animated && !value) {
        size_t count = std::min(m_WheelMeshes.size(), initialWheelPositions.size());
        for (size_t i = 0; i < count; ++i) {
            if (engine::GameObject* mesh = m_WheelMeshes[i].get()) {
                mesh->transform()->SetLocalPosition(initialWheelPositions[i]);
                mesh->transform()->SetLocalRotation(initialWheelRotations[i]);
            }
        }
    }
    animated = value;
}

void CarController::Describe(engine::TypeBuilder<CarController>& t) {
    engine::Field(t, "m_CarDriveType", &CarController::m_CarDriveType);
    engine::Field(t, "m_WheelColliders", &CarController::m_WheelColliders);
    engine::Field(t, "m_WheelMeshes", &CarController::m_WheelMeshes);
    engine::Field(t, "m_WheelEffects", &CarController::m_WheelEffects);
    engine::Field(t, "m_CentreOfMassOffset", &CarController::m_CentreOfMassOffset);
    engine::Field(t, "m_MaximumSteerAngle", &CarController::m_MaximumSteerAngle);
    engine::Field(t, "m_SteerHelper", &CarController::m_SteerHelper);
    engine::Field(t, "m_TractionControl", &CarController::m_TractionControl);
    engine::Field(t, "m_FullTorqueOverAllWheels", &CarController::m_FullTorqueOverAllWheels);
    engine::Field(t, "m_ReverseTorque", &CarController::m_ReverseTorque);
    engine::Field(t, "m_MaxHandbrakeTorque", &CarController::m_MaxHandbrakeTorque);
    engine::Field(t, "m_Downforce", &CarController::m_Downforce);
    engine::Field(t, "m_SpeedType", &CarController::m_SpeedType);
    engine::Field(t, "m_Topspeed", &CarController::m_Topspeed);
    engine::Field(t, "NoOfGears", &CarController::NoOfGears);
    engine::Field(t, "m_RevRangeBoundary", &CarController::m_RevRangeBoundary);
    engine::Field(t, "m_SlipLimit", &CarController::m_SlipLimit);
    engine::Field(t, "m_BrakeTorque", &CarController::m_BrakeTorque);
    engine::Field(t, "animated", &CarController::animated);
}

}  // namespace game
