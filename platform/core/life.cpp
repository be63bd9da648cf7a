/*
 * Creates the shared flag with one holder and deletes it when the last lets go.
 */
#include "platform/core/life.h"

namespace platform {

Life Life::Begin() {
  Life life;
  life._flag = new Flag();
  return life;
}

void Life::Release() {
  if (--_flag->holders == 0) delete _flag;
}

}  // namespace platform
