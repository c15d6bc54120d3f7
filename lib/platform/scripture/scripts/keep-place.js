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
// resize to bring back. But a scroll of the reader's wheel or keys that
// reaches the page with a new size, before the page has heard of it, counts:
// the place it took the page to on the text as it ran before is brought back.
var keptPlace = null;
var keptAtSize = '';
var restoredAt = -1;
function viewSize() {
   return window.innerWidth + 'x' + window.innerHeight;
}
function notePlace() {
   if (movingOnTops !== null && keptAtSize === viewSize() && window.pageYOffset !== restoredAt) {
      // The reader's scroll that came with the new size has reached the page
      // after it was put back: it moves as far on the page as it ran before.
      var move = movingOnTops;
      movingOnTops = null;
      keptPlace = placeOnVerseTops(move.tops, move.from + window.pageYOffset - restoredAt) || keptPlace;
      restorePlace();
      return;
   }
   if (keptPlace !== null && (keptAtSize !== viewSize() || window.pageYOffset === restoredAt)) { return; }
   keptAtSize = viewSize();
   restoredAt = -1;
   keptPlace = null;
   heardAt = window.pageYOffset;
   readerMoving = false;
   noteVerseTops();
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
   // The reader's scroll came with the new size, before the page heard of
   // it: it was made on the page as it ran before, where its place is found;
   // one that has not reached the page yet is found there once it has.
   if (movingOnTops !== null && restoredAt !== -1 && window.pageYOffset !== restoredAt) {
      // It reached the page put back, but was not heard before this size.
      keptPlace = placeOnVerseTops(movingOnTops.tops, movingOnTops.from + window.pageYOffset - restoredAt) || keptPlace;
      movingOnTops = null;
   } else if (readerMoving && window.pageYOffset !== heardAt) {
      keptPlace = placeOnVerseTops(verseTops, window.pageYOffset) || keptPlace;
   } else if (readerMoving && keptPlace !== null) {
      movingOnTops = { from: heardAt, tops: verseTops };
   }
   readerMoving = false;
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
   heardAt = restoredAt;
   noteVerseTops();
}
// The verses' tops (from the page's top) as the text last ran when the page
// noted or brought back a place, the offset it then stood at, and whether
// the reader's wheel or keys have been heard since, where they can move the
// page.
var verseTops = [];
var verseTopsLayout = '';
var heardAt = 0;
var readerMoving = false;
// The offset and verses' tops of the page a reader's scroll still on its
// way was made on, until the reader's pointer takes the page elsewhere.
var movingOnTops = null;
function noteVerseTops() {
   var layout = viewSize() + ' ' + document.documentElement.scrollHeight;
   if (layout === verseTopsLayout) { return; }
   verseTopsLayout = layout;
   verseTops = [];
   var nodes = document.getElementsByTagName('div');
   for (var i = 0; i < nodes.length; i++) {
      if (!/^[0-9]/.test(nodes[i].id)) { continue; }
      var rect = nodes[i].getBoundingClientRect();
      verseTops.push({ id: nodes[i].id, top: window.pageYOffset + rect.top, height: rect.height });
   }
}
// The place (as notePlace keeps it) at that offset of the text as it ran
// when its verses' tops were noted; null above the first verse.
function placeOnVerseTops(tops, offset) {
   var place = null;
   for (var i = 0; i < tops.length && tops[i].top < offset + 1; i++) {
      var verse = tops[i];
      place = { id: verse.id, share: verse.height > 0 ? (offset - verse.top) / verse.height : 0 };
   }
   return place;
}
var keysDown = { PageDown: 1, End: 1, ArrowDown: 1, ' ': 1, PageUp: -1, Home: -1, ArrowUp: -1 };
function readerInput(towardsEnd) {
   var end = document.documentElement.scrollHeight - window.innerHeight;
   if (towardsEnd ? window.pageYOffset < end : window.pageYOffset > 0) { readerMoving = true; }
}
window.addEventListener('wheel', function (event) {
   if (event.deltaY !== 0) { readerInput(event.deltaY > 0); }
}, { passive: true });
window.addEventListener('keydown', function (event) {
   if (keysDown[event.key]) { readerInput(keysDown[event.key] > 0); }
}, { passive: true });
window.addEventListener('pointerdown', function () { movingOnTops = null; }, { passive: true });
// The page keeps its place itself: the engine's scroll anchoring, which
// would move it at the new size before the page hears of the reader's
// scroll, is off.
document.documentElement.style.overflowAnchor = 'none';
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
