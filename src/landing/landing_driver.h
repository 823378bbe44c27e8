// The landing computation, run by the landing page's Go after the entries are stored.
#pragma once

void CalcLanding();
