// The window at the largest scale that fits the viewport: a whole number of device pixels per
// layout pixel where one fits, so every layout pixel is drawn the same size. One function for
// the page's first frame (index.html, before the program runs) and the program's window
// (PageLibrary.js), so that the two stand at the same place and scale.
function taveloFit(element, width, height) {
  if (!width || !height) return;
  var ratio = window.devicePixelRatio || 1;
  var viewWidth = document.documentElement.clientWidth, viewHeight = document.documentElement.clientHeight;
  var fits = Math.min(viewWidth / width, viewHeight / height);
  var scale = fits * ratio >= 1 ? Math.floor(fits * ratio) / ratio : fits;
  var left = Math.round((viewWidth - width * scale) / 2 * ratio) / ratio;
  var top = Math.round((viewHeight - height * scale) / 2 * ratio) / ratio;
  element.style.transform = "translate(" + Math.max(left, 0) + "px, " + Math.max(top, 0) + "px) scale(" + scale + ")";
}
