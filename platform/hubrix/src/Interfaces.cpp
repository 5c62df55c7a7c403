// Home of the moc output of the framework's interface classes.
#include "Hubrix/IInfo.h"
