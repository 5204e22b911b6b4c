#include "widgets/savecolorcheckbutton.h"
