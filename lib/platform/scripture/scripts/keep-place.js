// The reader's place, kept while the view changes size. At every scroll the
// page notes the verse at the top of the view and how far into it the top
// stands (on a page without verses, how far down the page); a resize brings
// that place back to the top, however the text now runs. At the very top the
// page stays at the top.
var keptPlace = null;
function notePlace() {
   keptPlace = null;
   if (window.pageYOffset <= 0) { return; }
   var nodes = document.getElementsByTagName('div');
   for (var i = 0; i < nodes.length; i++) {
      if (!/^[0-9]/.test(nodes[i].id)) { continue; }
      var rect = nodes[i].getBoundingClientRect();
      if (rect.bottom > 0) {
         keptPlace = { id: nodes[i].id, share: rect.height > 0 ? -rect.top / rect.height : 0 };
         return;
      }
   }
   keptPlace = { id: '', share: window.pageYOffset / calcScrollHeight() };
}
function restorePlace() {
   var kept = keptPlace;
   if (kept === null) { return; }
   var verse = kept.id !== '' ? document.getElementById(kept.id) : null;
   var top = kept.share * calcScrollHeight();
   if (verse) {
      var rect = verse.getBoundingClientRect();
      top = window.pageYOffset + rect.top + kept.share * rect.height;
   }
   window.scrollTo(window.pageXOffset, Math.round(top));
   keptPlace = kept;
}
window.addEventListener('scroll', notePlace, { passive: true });
window.addEventListener('resize', restorePlace);
