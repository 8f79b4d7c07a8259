// Goods for watching an advert. The beta flavour gives them at once; any other needs the phone bridge.
#pragma once

namespace bw {

void request_free_gold();
void request_free_lives();

} // namespace bw
