/*
 * Keeps the registered window; a window already replaced by another leaves the newer registration
 * in place.
 */
#include "connection/designerwindow.h"

DesignerWindow* DesignerWindow::s_instance = nullptr;

DesignerWindow::~DesignerWindow()
{
    if (s_instance == this)
        s_instance = nullptr;
}

DesignerWindow* DesignerWindow::instance() { return s_instance; }

void DesignerWindow::setInstance(DesignerWindow* window) { s_instance = window; }
