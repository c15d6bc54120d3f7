function posYBottom(elm) {
   var test = elm;
   var top = 0;
   while(!!test && test.tagName.toLowerCase() !== 'body') {
       top += test.offsetTop;
       test = test.offsetParent;
   }
   return top + elm.offsetHeight;
}
function viewPortHeight() {
   var de = document.documentElement;
   if(!!window.innerWidth) {
         var offset = window.innerHeight / 10;
         return window.innerHeight - offset;
   }
   if(de && !isNaN(de.clientHeight)) {
         var clientOffset = de.clientHeight / 10;
         return de.clientHeight - clientOffset;
   }
   return 0;
}
function calcScrollY() {
   if( window.pageYOffset ) { return window.pageYOffset; }
    return Math.max(document.documentElement.scrollTop, document.body.scrollTop);
}
function calcScrollHeight() {
   return Math.max(document.body.scrollHeight, document.body.offsetHeight,
       document.documentElement.clientHeight, document.documentElement.scrollHeight,
       document.documentElement.offsetHeight);
}
function checkvisible(elm) {
   var vpH = viewPortHeight();
   var st = calcScrollY();
   var y = posYBottom(elm);
   returnElementBottom(y)
   return ((y < (vpH + st)) && (y > st));
}
