// The reader's place, kept while the view changes size. At every scroll the
// page notes the verse the top of the view is in and how far into it the top
// stands (above the first verse, or on a page without verses, how far down
// the page); a resize brings that place back to the top, however the text
// now runs. At the very top the page stays at the top.
// Only the reader's scrolls note a place. A scroll that comes with a new size
// is the engine keeping the view within a page that ran shorter, whichever of
// the two it reports first; the scroll a resize makes may stop short of the
// place, at the end of a page laid out for a passing size (the panes' sizes
// settle in steps). Either way the place noted before stays for the next
// resize to bring back.
var keptPlace = null;
var keptAtSize = '';
var restoredAt = -1;
function viewSize() {
   return window.innerWidth + 'x' + window.innerHeight;
}
function notePlace() {
   if (keptPlace !== null && (keptAtSize !== viewSize() || window.pageYOffset === restoredAt)) { return; }
   keptAtSize = viewSize();
   restoredAt = -1;
   keptPlace = null;
   if (window.pageYOffset <= 0) { return; }
   // The verse the top of the view is in: the last that starts at or above
   // it (within a pixel: a verse scrolled to the top may stand a fraction of
   // one below).
   var nodes = document.getElementsByTagName('div');
   for (var i = 0; i < nodes.length; i++) {
      if (!/^[0-9]/.test(nodes[i].id)) { continue; }
      var rect = nodes[i].getBoundingClientRect();
      if (rect.top >= 1) { break; }
      keptPlace = { id: nodes[i].id, share: rect.height > 0 ? -rect.top / rect.height : 0 };
   }
   if (keptPlace === null) {
      keptPlace = { id: '', share: window.pageYOffset / calcScrollHeight() };
   }
}
function restorePlace() {
   keptAtSize = viewSize();
   var kept = keptPlace;
   if (kept === null) { return; }
   var verse = kept.id !== '' ? document.getElementById(kept.id) : null;
   var top = kept.share * calcScrollHeight();
   if (verse) {
      var rect = verse.getBoundingClientRect();
      top = window.pageYOffset + rect.top + kept.share * rect.height;
   }
   window.scrollTo(window.pageXOffset, Math.round(top));
   restoredAt = window.pageYOffset;
}
window.addEventListener('scroll', notePlace, { passive: true });
window.addEventListener('resize', restorePlace);
// The text runs otherwise in a view of the same size (a new text size, a
// picture that loads): the place noted comes back to the top too.
var keptHeight = -1;
new ResizeObserver(function () {
   var height = document.documentElement.scrollHeight;
   if (keptHeight !== -1 && height !== keptHeight && keptAtSize === viewSize()) { restorePlace(); }
   keptHeight = height;
}).observe(document.documentElement);
