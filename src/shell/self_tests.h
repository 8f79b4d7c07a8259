// A developer's self-tests of timer and callback. They print what happens over the next seconds.
#pragma once

namespace bw {

void testtimer();
void testcallback();

} // namespace bw
