#pragma once
// Which behaviour a cannon's shell carries, by the BallType of the cannon's record.

namespace qx {

class Component;
class Object;
struct CannonData;

// Adds the record's behaviour component to the shell and initialises it; null for a plain shell
// (Noraml), which carries none.
Component* AddBallBehaviour(Object& shell, const CannonData& data);

}  // namespace qx
