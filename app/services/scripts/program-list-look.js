// Gives every element of a reader's list page the program's own look, for
// when the page's check of the edition's styles did not finish: `text` on
// the view's `ground` ([r, g, b] each), in `family`, set on each element
// itself with priority, which no style sheet rule and no colour or font the
// check set before outweighs.
(function (text, ground, family) {
  'use strict';
  function rgb(colour) {
    return 'rgb(' + colour.join(', ') + ')';
  }
  var root = document.documentElement;
  if (!root) {
    return;
  }
  var elements = [root].concat(Array.prototype.slice.call(root.querySelectorAll('*')));
  elements.forEach(function (element) {
    if (!element.style) {
      return;
    }
    element.style.setProperty('color', rgb(text), 'important');
    element.style.setProperty('background-color', element === root ? rgb(ground) : 'transparent', 'important');
    element.style.setProperty('font-family', family, 'important');
  });
})
