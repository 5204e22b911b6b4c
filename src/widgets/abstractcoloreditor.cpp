#include "widgets/abstractcoloreditor.h"
