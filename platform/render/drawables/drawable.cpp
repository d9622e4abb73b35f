/*
 * Keeps each drawable on the shared roster from `OnEnable` until `OnDisable`.
 */
#include "platform/render/drawables/drawable.h"

#include "platform/scene/roster.h"

void Drawable::OnEnable() {
  Roster<Drawable>::Join(*this);
}

void Drawable::OnDisable() {
  Roster<Drawable>::Leave(*this);
}
