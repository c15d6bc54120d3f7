function fade(element, startcolor, endcolor, finalcolor, time_elapsed) {
    if (!element) { return; }
    var interval = 50;
    var steps = time_elapsed / interval;
    var red_change = (startcolor[0] - endcolor[0]) / steps;
    var green_change = (startcolor[1] - endcolor[1]) / steps;
    var blue_change = (startcolor[2] - endcolor[2]) / steps;
    var currentcolor = startcolor;
    var stepcount = 0;
    var timer = setInterval(function() {
        currentcolor[0] = currentcolor[0] - red_change;
        currentcolor[1] = currentcolor[1] - green_change;
        currentcolor[2] = currentcolor[2] - blue_change;
        var displaycolor = [parseInt(currentcolor[0]), parseInt(currentcolor[1]), parseInt(currentcolor[2])];
        element.style.backgroundColor = 'rgb(' + displaycolor.toString() + ')';
        stepcount += 1;
        if (stepcount >= steps) {
            element.style.backgroundColor = finalcolor;
            clearInterval(timer);
        }
    }, interval);
}
